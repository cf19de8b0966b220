#pragma once

#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// The menu's three ways to play: each opens the level list below this object in its own mode.
class ConnectionModeUIController : public engine::Component {
public:
    void ShowOnlineLevelsWindow() { ShowLevels(true, false); }
    void ShowOnlineFriendsLevelsWindow() { ShowLevels(true, true); }
    void ShowOfflineLevelsWindow() { ShowLevels(false, false); }

private:
    void ShowLevels(bool isOnline, bool isFriends);
};

}  // namespace zovu::client
