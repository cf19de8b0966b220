#pragma once

#include <QString>
#include <map>
#include <variant>

namespace zovu::engine {

/// The player's key-value store. A key holds one int, float or text; asked for another type, it gives the default.
/// Changes reach the disk with Save(), and when the store is destroyed.
class Preferences {
public:
    /// Loads the file at `path`; with no path the store lives in memory only. A file that cannot be read is set
    /// aside with an error in the log, and the store starts empty.
    explicit Preferences(QString path = {});
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    int GetInt(const QString& key, int defaultValue = 0) const;
    float GetFloat(const QString& key, float defaultValue = 0) const;
    QString GetString(const QString& key, const QString& defaultValue = {}) const;
    bool HasKey(const QString& key) const;

    void SetInt(const QString& key, int value);
    void SetFloat(const QString& key, float value);
    void SetString(const QString& key, const QString& value);
    void DeleteKey(const QString& key);
    void DeleteAll();

    /// Whether anything has changed since the last save.
    bool HasChanges() const { return changed_; }

    /// Replaces the file atomically if anything has changed. After a failure the next call tries again.
    bool Save();

private:
    using Value = std::variant<int, float, QString>;

    template <class T>
    T Get(const QString& key, const T& defaultValue) const;
    void Set(const QString& key, Value value);
    void Load();
    void SetAside(const QString& reason);

    QString path_;
    std::map<QString, Value> values_;
    bool changed_ = false;
};

}  // namespace zovu::engine
