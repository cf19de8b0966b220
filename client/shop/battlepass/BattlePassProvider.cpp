/*
 * Keeps the progress as one JSON string under a single preferences key. Writing it and saving the
 * preferences are separate steps, so that a caller can let several changes share one save.
 */
#include "client/shop/battlepass/BattlePassProvider.h"

#include "client/shell/save/PrefsManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/storage/Json.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr const char* kProgressKey = "BattlePassProgress";

}  // namespace

std::optional<BattlePassProgress> BattlePassProvider::GetProgress() {
    const QString text = PrefsManager::GetString(kProgressKey);
    // Having nothing stored is normal and stays silent, while unreadable text is logged.
    // BattlePassManager starts fresh progress in both cases.
    if (text.isEmpty()) return std::nullopt;
    QString error;
    auto progress = TryFromJson<BattlePassProgress>(text, &error);
    if (!progress) Log::Error("[BattlePassProvider] Cannot read the progress: {}", error);
    return progress;
}

void BattlePassProvider::SetProgress(const BattlePassProgress& progress) {
    StageProgress(progress);
    PrefsManager::Save();
}

void BattlePassProvider::StageProgress(const BattlePassProgress& progress) {
    PrefsManager::SetString(kProgressKey, ToJson(progress));
}

}  // namespace zovu::client
