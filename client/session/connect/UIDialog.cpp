/*
 * Runs the one message box of the scene: Show fills it, Close hides it and then carries out the
 * action that came with the message. Show registers the dialog with the match's window manager and
 * Close takes that back, so the two must stay paired.
 */
#include "client/session/connect/UIDialog.h"

#include "client/shell/audio/AudioSystem.h"
#include "client/shell/windows/WindowManager.h"

namespace zovu::client {

using namespace engine;

bool UIDialog::Show(const Term& header, const Term& text, std::function<void()> onHide) {
    UIDialog* dialog = Instance();
    if (!dialog || dialog->IsShown()) return false;

    AudioSystem::Play(SoundType::Notification);
    dialog->SetHeadline(header);
    dialog->SetText(text);
    dialog->SetIcon("warning");
    dialog->onHide_ = std::move(onHide);
    dialog->SetShown(true);

    // A match holds the cursor, without which the dialog could not be closed.
    dialog->matchWindows_ = WindowManager::Instance();
    if (dialog->matchWindows_) dialog->matchWindows_->RegisterWindow();
    return true;
}

bool UIDialog::ShowSuccess(const Term& header, const Term& text) {
    if (!Show(header, text)) return false;
    Instance()->SetIcon("done");
    return true;
}

void UIDialog::Close() {
    SetShown(false);
    if (matchWindows_) std::exchange(matchWindows_, nullptr)->UnregisterWindow();
    // The action is moved out before it runs. One that calls Show again can therefore store its
    // own action, which nothing here then clears.
    if (const auto onHide = std::exchange(onHide_, nullptr)) onHide();
}

}  // namespace zovu::client

#include "moc_UIDialog.cpp"
