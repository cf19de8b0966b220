#pragma once

#include <utility>
#include <vector>

#include "platform/engine/storage/Json.h"

namespace zovu::client {

/// The cloud saved game: texts under keys, in the order in which they were first set, and the revision that they
/// make. Its JSON form is two parallel lists and the revision,
/// {"keys":[...],"values":[...],"revision":3,"savedAt":...}; a record without a revision has revision 0.
class GameSaveData {
public:
    /// No honest device comes near it, and every revision above it can still be raised.
    static constexpr int kMaxRevision = 1'000'000'000;

    int Revision = 0;
    /// The trusted time of the change that made the revision, in 100-ns ticks of UTC; 0 when unknown.
    std::int64_t SavedAt = 0;

    using Entry = std::pair<QString, QString>;

    const std::vector<Entry>& GameData() const { return entries_; }
    bool Has(const QString& key) const;

    /// An entry that is absent or does not parse gives the default.
    QString GetData(const QString& key, const QString& defaultValue = {}) const;
    int GetDataInt(const QString& key, int defaultValue = 0) const;
    bool GetDataBool(const QString& key, bool defaultValue = false) const;

    template <class T>
    std::optional<T> GetDataObject(const QString& key) const {
        return engine::TryFromJson<T>(GetData(key));
    }

    void SetData(const QString& key, const QString& value);
    void SetDataInt(const QString& key, int value) { SetData(key, QString::number(value)); }
    void SetDataBool(const QString& key, bool value) { SetData(key, value ? "True" : "False"); }

    template <class T>
    void SetDataObject(const QString& key, const T& value) {
        SetData(key, engine::ToJson(value));
    }

    QString GetDisplayInfo() const;

    /// Stands for the entries alone, whatever the revision: equal entries give equal digests on every device.
    QString Digest() const;

private:
    std::vector<Entry> entries_;
};

void ReadJson(const engine::JsonReader& json, GameSaveData& data);
void WriteJson(engine::JsonWriter& json, const GameSaveData& data);

}  // namespace zovu::client
