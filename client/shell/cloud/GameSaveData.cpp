#include "client/shell/cloud/GameSaveData.h"

#include <QStringList>

namespace zovu::client {

using namespace engine;

namespace {

struct SerialisedForm {
    static constexpr KeyStyle kKeyStyle = KeyStyle::LowerCamel;
    QStringList Keys;
    QStringList Values;
    ZOVU_RECORD(SerialisedForm, Keys, Values)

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
    const int value = GetData(key).toInt(&valid);
    return valid ? value : defaultValue;
}

bool GameSaveData::GetDataBool(const QString& key, bool defaultValue) const {
    const QString text = GetData(key).toLower();
    return text == "true" || (text != "false" && defaultValue);
}

void GameSaveData::SetData(const QString& key, const QString& value) {
    const auto entry = std::ranges::find(entries_, key, &Entry::first);
    if (entry == entries_.end()) {
        entries_.emplace_back(key, value);
    } else {
        entry->second = value;
    }
}

QString GameSaveData::GetDisplayInfo() const {
    return QString("Coins: %1 | Gems: %2 | Levels: %3")
        .arg(GetDataInt("Coins"))
        .arg(GetDataInt("Gems"))
        .arg(GetDataInt("LevelCount"));
}

void ReadJson(const JsonReader& json, GameSaveData& data) {
    const auto [keys, values] = json.As<SerialisedForm>();
    data = {};
    for (qsizetype i = 0; i < std::min(keys.size(), values.size()); ++i) data.SetData(keys[i], values[i]);
}

void WriteJson(JsonWriter& json, const GameSaveData& data) {
    SerialisedForm form;
    for (const auto& [key, value] : data.GameData()) {
        form.Keys.append(key);
        form.Values.append(value);
    }
    WriteJson(json, form);
}

}  // namespace zovu::client
