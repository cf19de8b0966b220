/*
 * Picks a level, stores it as the shared selection and starts it, offline where the level allows
 * that and online otherwise.
 */
#include "client/shell/menu/PlayAuto.h"

#include "client/shell/analytics/AnalyticsManager.h"
#include "client/shell/menu/LevelManager.h"
#include "client/views/levels/LevelSelection.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr size_t kFeaturedLevelIndex = 9;

}  // namespace

void PlayAuto::PlayAutoClick() {
    AnalyticsManager::ReportEvent("auto_play_click");

    auto& levels = Object().Require<LevelManager>();
    const std::vector<LevelAssetMapping> mappings = LevelSelection::Instance().GetLevelAssetMappings();
    // Index 9 is the tenth mapping, so nine or fewer fall back to the default level, which may be
    // missing too.
    const auto mapping =
        kFeaturedLevelIndex < mappings.size() ? mappings[kFeaturedLevelIndex] : levels.DefaultMapping();
    if (!mapping) return Log::Error("[PlayAuto] There is no level to play");

    // Must precede the start: ConnectToOnline passes on only its flag, not the level.
    LevelSelection::Instance().SelectedMapping = mapping;
    if (mapping->Level.IsAvailableOffline) {
        levels.ConnectToOffline(*mapping);
    } else {
        levels.ConnectToOnline(true);
    }
    AnalyticsManager::ReportEvent("auto_click" + mapping->Level.SceneName);
}

}  // namespace zovu::client
