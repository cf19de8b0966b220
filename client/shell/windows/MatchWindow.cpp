#include "client/shell/windows/MatchWindow.h"

#include "client/shell/windows/WindowManager.h"

namespace zovu::client {

void MatchWindow::Show() {
    if (IsShown()) return;
    if (WindowManager* windows = WindowManager::Instance()) windows->RegisterWindow();
    SetShown(true);
}

void MatchWindow::Hide() {
    if (!IsShown()) return;
    if (WindowManager* windows = WindowManager::Instance()) windows->UnregisterWindow();
    SetShown(false);
}

}  // namespace zovu::client

#include "moc_MatchWindow.cpp"
