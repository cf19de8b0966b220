#include "platform/engine/storage/Preferences.h"

#include <QFile>

#include "platform/engine/core/Log.h"
#include "platform/engine/storage/Files.h"
#include "platform/engine/storage/Json.h"

namespace zovu::engine {

Preferences::Preferences(QString path) : path_(std::move(path)) {
    if (QFile::exists(path_)) Load();
}

Preferences::~Preferences() {
    Save();
}

template <class T>
T Preferences::Get(const QString& key, const T& defaultValue) const {
    const auto entry = values_.find(key);
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : defaultValue;
}

int Preferences::GetInt(const QString& key, int defaultValue) const {
    return Get(key, defaultValue);
}
float Preferences::GetFloat(const QString& key, float defaultValue) const {
    return Get(key, defaultValue);
}
QString Preferences::GetString(const QString& key, const QString& defaultValue) const {
    return Get(key, defaultValue);
}
bool Preferences::HasKey(const QString& key) const {
    return values_.contains(key);
}

void Preferences::SetInt(const QString& key, int value) {
    Set(key, value);
}
void Preferences::SetFloat(const QString& key, float value) {
    Set(key, value);
}
void Preferences::SetString(const QString& key, const QString& value) {
    Set(key, value);
}

void Preferences::Set(const QString& key, Value value) {
    const auto entry = values_.find(key);
    if (entry != values_.end() && entry->second == value) return;
    values_[key] = std::move(value);
    changed_ = true;
}

void Preferences::DeleteKey(const QString& key) {
    changed_ |= values_.erase(key) > 0;
}

void Preferences::DeleteAll() {
    values_.clear();
    changed_ = true;
}

bool Preferences::Save() {
    if (!changed_ || path_.isEmpty()) return true;
    JsonWriter json;
    json.BeginObject();
    for (const auto& [key, value] : values_) {
        json.Key(key.toStdString());
        std::visit([&](const auto& held) { WriteJson(json, held); }, value);
    }
    json.EndObject();
    changed_ = !WriteFileAtomically(path_, QByteArray::fromStdString(json.Text()));
    return !changed_;
}

void Preferences::Load() {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return SetAside(file.errorString());
    try {
        for (const JsonReader& field : JsonReader::Parse(file.readAll().toStdString()).Fields()) {
            Value& value = values_[QString::fromUtf8(field.Key().data(), field.Key().size())];
            if (field.IsString()) {
                value = field.As<QString>();
            } else if (field.IsInteger()) {
                value = field.As<int>();
            } else {
                value = field.As<float>();
            }
        }
    } catch (const JsonError& error) {
        SetAside(QString::fromUtf8(error.what()));
    }
}

void Preferences::SetAside(const QString& reason) {
    values_.clear();
    const QString aside = SetAsidePath(path_);
    if (QFile::rename(path_, aside)) {
        Log::Error("[Preferences] Cannot read {} ({}); it is kept as {}", path_, reason, aside);
    } else {
        Log::Error("[Preferences] Cannot read {} ({}) or move it; nothing will be saved", path_, reason);
        path_.clear();
    }
}

}  // namespace zovu::engine
