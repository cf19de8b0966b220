/*
 * Switches between the menu's screens and ties the client's callbacks to the one that is shown.
 * Enabling a screen fetches the hub's current client and registers with it, and disabling undoes
 * both. The client is in place before OnShowScreen and released after OnHideScreen, so both hooks
 * may use it.
 */
#include "client/session/connect/UIScreen.h"

#include "client/session/connect/UIConnect.h"
#include "client/session/connect/UIDialog.h"
#include "client/session/connect/UIMain.h"
#include "platform/engine/core/Log.h"

namespace zovu::client {

using namespace engine;

void UIScreen::ShowScreen() {
    for (UIScreen* screen : Object().Parent()->GetAllInChildren<UIScreen>()) {
        // The others are hidden first, so that no two screens are shown together.
        if (screen != this) screen->SetShown(false);
    }
    SetShown(true);
}

void UIScreen::Fail(const Term& header, const Term& text) {
    UIDialog::Show(header, text, UIMain::Disconnect);
}

void UIScreen::Fail(const Term& text) {
    Fail(Term("Connect.Error"), text);
}

void UIScreen::ReturnAfter(relay::DisconnectCause cause, const Term& header) {
    Log::Info("[UIScreen] Disconnected: {}", NameOf(cause));
    // The watchdog may connect the client again while the dialog is open.
    StopListening();

    const auto goBack = [this] { Sibling<UIConnect>().ShowScreen(); };
    const Term text = Term::Literal(QString::fromUtf8(NameOf(cause).data(), NameOf(cause).size()));
    // Show returns false if another message is open, and goBack would then be lost with this one.
    // Going back at once keeps the player from being stuck on a dead screen.
    if (cause == relay::DisconnectCause::ClientRequest || !UIDialog::Show(header, text, goBack)) goBack();
}

void UIScreen::OnEnable() {
    client_ = UIMain::Client();
    if (client_) client_->AddCallbackTarget(*this);
    OnShowScreen();
}

void UIScreen::OnDisable() {
    StopListening();
    OnHideScreen();
    client_.reset();
}

void UIScreen::StopListening() {
    if (client_) client_->RemoveCallbackTarget(*this);
}

}  // namespace zovu::client

#include "moc_UIScreen.cpp"
