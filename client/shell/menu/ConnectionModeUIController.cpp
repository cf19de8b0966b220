/*
 * Opens the level list in the mode that the caller chose.
 */
#include "client/shell/menu/ConnectionModeUIController.h"

#include "client/shell/menu/UISelectLevelModal.h"

namespace zovu::client {

void ConnectionModeUIController::ShowLevels(bool isOnline, bool isFriends) {
    auto& levelList = Object().Require<UISelectLevelModal>();
    levelList.SetIsOnline(isOnline);
    levelList.SetIsFriends(isFriends);
    // Needs the online flag set first, as it filters the levels by it.
    levelList.DisplayLevels();
    levelList.SetShown(true);
}

}  // namespace zovu::client
