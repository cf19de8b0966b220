/*
 * Implements the record as an ordered list of keys and texts that is searched from the front; the
 * typed getters parse the text at each call. JSON passes through SerialisedForm, whose two lists
 * are paired by index. The digest covers keys and values but neither revision nor time, so two
 * records can be compared by content alone.
 */
#include "client/shell/cloud/GameSaveData.h"

#include <QStringList>

#define XXH_INLINE_ALL
#include <xxhash.h>

namespace zovu::client {

using namespace engine;

namespace {

struct SerialisedForm {
    // The stored names come from the members in this style, SavedAt as savedAt, so renaming a
    // member changes the format.
    static constexpr KeyStyle kKeyStyle = KeyStyle::LowerCamel;
    QStringList Keys;
    QStringList Values;
    int Revision = 0;
    std::int64_t SavedAt = 0;
    ZOVU_RECORD(SerialisedForm, Keys, Values, Revision, SavedAt)

    // Without this, any JSON object would pass for a saved game with no coins.
    void Validate(const JsonReader& json) const {
        json.Require("keys");
        json.Require("values");
    }
};

}  // namespace

bool GameSaveData::Has(const QString& key) const {
    return std::ranges::find(entries_, key, &Entry::first) != entries_.end();
}

QString GameSaveData::GetData(const QString& key, const QString& defaultValue) const {
    const auto entry = std::ranges::find(entries_, key, &Entry::first);
    return entry == entries_.end() ? defaultValue : entry->second;
}

int GameSaveData::GetDataInt(const QString& key, int defaultValue) const {
    bool valid = false;
    // An empty text, "12x" and a number too large for an int all fail here and give the default.
    const int value = GetData(key).toInt(&valid);
    return valid ? value : defaultValue;
}

bool GameSaveData::GetDataBool(const QString& key, bool defaultValue) const {
    const QString text = GetData(key).toLower();
    // Case does not matter, as SetDataBool writes "True" and "False". Other texts, such as "1",
    // give the default.
    return text == "true" || (text != "false" && defaultValue);
}

void GameSaveData::SetData(const QString& key, const QString& value) {
    const auto entry = std::ranges::find(entries_, key, &Entry::first);
    if (entry == entries_.end()) {
        entries_.emplace_back(key, value);
    } else {
        // Changing the value in place keeps the entry's position, on which the digest depends.
        entry->second = value;
    }
}

QString GameSaveData::GetDisplayInfo() const {
    return QString("Coins: %1 | Gems: %2 | Levels: %3")
        .arg(GetDataInt("Coins"))
        .arg(GetDataInt("Gems"))
        .arg(GetDataInt("LevelCount"));
}

QString GameSaveData::Digest() const {
    XXH3_state_t* state = XXH3_createState();
    XXH3_64bits_reset(state);
    for (const auto& [key, value] : entries_) {
        for (const QString& text : {key, value}) {
            const QByteArray bytes = text.toUtf8();
            // The length keeps "ab"+"c" apart from "a"+"bc".
            const auto size = static_cast<std::uint64_t>(bytes.size());
            // The length is hashed as 64 bits whatever the width of the device's own size type.
            XXH3_64bits_update(state, &size, sizeof size);
            XXH3_64bits_update(state, bytes.constData(), bytes.size());
        }
    }
    const XXH64_hash_t digest = XXH3_64bits_digest(state);
    XXH3_freeState(state);
    return QString::number(digest, 16);
}

void ReadJson(const JsonReader& json, GameSaveData& data) {
    const auto [keys, values, revision, savedAt] = json.As<SerialisedForm>();
    data = {};
    // A stored -5 becomes 0 and 2,000,000,000 becomes 1,000,000,000, which leaves room to count up
    // without overflow.
    data.Revision = std::clamp(revision, 0, GameSaveData::kMaxRevision);
    data.SavedAt = savedAt;
    // A key or value without a partner is dropped. A repeated key keeps its first place and takes
    // the last value.
    for (qsizetype i = 0; i < std::min(keys.size(), values.size()); ++i) data.SetData(keys[i], values[i]);
}

void WriteJson(JsonWriter& json, const GameSaveData& data) {
    SerialisedForm form{.Revision = data.Revision, .SavedAt = data.SavedAt};
    for (const auto& [key, value] : data.GameData()) {
        form.Keys.append(key);
        form.Values.append(value);
    }
    WriteJson(json, form);
}

}  // namespace zovu::client
