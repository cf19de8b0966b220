#pragma once

#include <QString>
#include <optional>

#include "client/shell/save/PrefsManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/storage/Json.h"

namespace zovu::client {

/// Moves `text`, a value of `key` that cannot be read, to "<key>.unreadable", or to the first free "-2", "-3"..., so
/// that a later bad value never overwrites an earlier one, and returns that key. The caller saves.
inline QString SetRecordAside(const QString& key, const QString& text) {
    QString aside = key + ".unreadable";
    for (int number = 2; PrefsManager::HasKey(aside); ++number) aside = key + ".unreadable-" + QString::number(number);
    PrefsManager::SetString(aside, text);
    return aside;
}

/// Reads a record of the shop from the preferences. An absent or empty text is nothing; one that cannot be read is
/// logged once and moved aside under "<key>.unreadable", where nothing overwrites it, and also reads as nothing.
template <class T>
std::optional<T> ReadShopRecord(const char* owner, const QString& key) {
    const QString text = PrefsManager::GetString(key);
    if (text.isEmpty()) return std::nullopt;
    QString error;
    if (auto record = engine::TryFromJson<T>(text, &error)) return record;

    const QString aside = SetRecordAside(key, text);
    engine::Log::Error("[{}] The record \"{}\" cannot be read ({}); it is kept as \"{}\" and counts as empty", owner,
                       key, error, aside);
    PrefsManager::SetString(key, {});
    return std::nullopt;
}

}  // namespace zovu::client
