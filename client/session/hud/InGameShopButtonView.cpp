/*
 * Polls the key R each frame and turns a press into the request to open the shop.
 */
#include "client/session/hud/InGameShopButtonView.h"

#include "client/shell/windows/WindowManager.h"

namespace zovu::client {

void InGameShopButtonView::OnUpdate() {
    if (WindowManager::WasShortcutPressed(Qt::Key_R)) emit OnOpenRequested();
}

}  // namespace zovu::client

#include "moc_InGameShopButtonView.cpp"
