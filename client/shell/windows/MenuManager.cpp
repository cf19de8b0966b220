/*
 * Passes each menu button on to the component that does the work, and announces when the menu
 * comes and goes. Those components are looked up through Part, in the scene of the menu's own
 * object, at the moment of the press.
 */
#include "client/shell/windows/MenuManager.h"

#include "client/shell/menu/ConnectionModeUIController.h"
#include "client/shell/menu/PlayAuto.h"
#include "client/shell/settings/UIMenuSettings.h"
#include "client/shell/windows/WindowManager.h"

namespace zovu::client {

void MenuManager::QuickPlay() const {
    Part<PlayAuto>().PlayAutoClick();
}

void MenuManager::PlayOnline() const {
    Part<ConnectionModeUIController>().ShowOnlineLevelsWindow();
}

void MenuManager::PlayWithFriends() const {
    Part<ConnectionModeUIController>().ShowOnlineFriendsLevelsWindow();
}

void MenuManager::PlayOffline() const {
    Part<ConnectionModeUIController>().ShowOfflineLevelsWindow();
}

void MenuManager::OpenSettings() const {
    Part<UIMenuSettings>().SetShown(true);
}

void MenuManager::OnEnable() {
    WindowManager::ShowCursor();
    // Sent through a separate singleton, so a listener can connect without having the menu itself.
    emit MenuEvents::Instance().OnMenuVisibilityChanged(true);
}

void MenuManager::OnDisable() {
    // The cursor is left as it is here.
    emit MenuEvents::Instance().OnMenuVisibilityChanged(false);
}

}  // namespace zovu::client

#include "moc_MenuManager.cpp"
