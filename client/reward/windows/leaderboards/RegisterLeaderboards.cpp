/*
 * Puts the controller and the view of both the rankings window and the prize window into the
 * component registry; another component class of theirs needs its own line here before prefabs can
 * name it.
 */
#include "client/reward/windows/leaderboards/RegisterLeaderboards.h"

#include "client/reward/windows/leaderboards/LeaderboardRewardWindow.h"
#include "client/reward/windows/leaderboards/LeaderboardsWindowController.h"
#include "platform/engine/scene/content/ComponentRegistry.h"

namespace zovu::client::reward::windows {

void RegisterLeaderboardWindows() {
    ZOVU_REGISTER_COMPONENT(LeaderboardsWindowController);
    ZOVU_REGISTER_COMPONENT(LeaderboardsWindowView);
    ZOVU_REGISTER_COMPONENT(LeaderboardRewardWindowController);
    ZOVU_REGISTER_COMPONENT(LeaderboardRewardWindowView);
}

}  // namespace zovu::client::reward::windows
