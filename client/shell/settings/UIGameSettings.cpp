/*
 * Opens and closes the match's settings window and tells the WindowManager of it. Show and Hide
 * return early if the window is already in the wanted state, so it is not registered twice for one
 * opening. Escape goes through the same two methods.
 */
#include "client/shell/settings/UIGameSettings.h"

#include "client/ads/Ads.h"
#include "client/shell/windows/WindowManager.h"
#include "platform/engine/ui/input/DeviceInput.h"

namespace zovu::client {

using namespace engine;

void UIGameSettings::Show() {
    if (IsOpen()) return;
    SetIsOpen(true);
    // Comes after SetIsOpen, because CoversGame answers from IsOpen.
    UpdateCover();
    BringToFront();
    if (WindowManager* windows = WindowManager::Instance()) windows->RegisterWindow();
}

void UIGameSettings::Hide() {
    if (!IsOpen()) return;
    SetIsOpen(false);
    UpdateCover();
    if (WindowManager* windows = WindowManager::Instance()) windows->UnregisterWindow();
}

void UIGameSettings::Disconnect() {
    if (Ads* ads = Ads::Instance(); ads && !ads->IsPurchase() && ads->IsReadyInterstitial()) ads->ShowInterstitial();
    // Sent whether or not an ad was started, and without waiting for its end.
    emit OnDisconnectRequested();
}

void UIGameSettings::OnUpdate() {
    if (!DeviceInput::Instance().WasKeyPressed(Qt::Key_Escape)) return;
    if (IsOpen()) {
        Hide();
    } else {
        Show();
    }
}

}  // namespace zovu::client

#include "moc_UIGameSettings.cpp"
