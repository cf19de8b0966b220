/*
 * Ties the window's registration to its being enabled, so callers need not register it themselves;
 * without a WindowManager both handlers do nothing.
 */
#include "client/shell/windows/MatchWindow.h"

#include "client/shell/windows/WindowManager.h"

namespace zovu::client {

void MatchWindow::OnEnable() {
    if (WindowManager* windows = WindowManager::Instance()) windows->RegisterWindow();
}

void MatchWindow::OnDisable() {
    if (WindowManager* windows = WindowManager::Instance()) windows->UnregisterWindow();
}

}  // namespace zovu::client

#include "moc_MatchWindow.cpp"
