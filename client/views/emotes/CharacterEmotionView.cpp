/*
 * Fills the emote panel's lists and opens or closes it, switching the mouse cursor along with it.
 */
#include "client/views/emotes/CharacterEmotionView.h"

#include "client/shell/windows/WindowManager.h"

namespace zovu::client {

void CharacterEmotionView::Initialize(std::vector<EmoteCell> animations, std::vector<EmoteCell> emojis) {
    SetIsEmpty(animations.empty() && emojis.empty());
    Animations().Assign(std::move(animations));
    Emojis().Assign(std::move(emojis));
    TogglePanel(false);
}

void CharacterEmotionView::TogglePanel(bool isVisible) {
    // A repeated call must not touch the cursor, which another window may be using by now.
    if (isVisible == IsPanelVisible()) return;
    SetIsPanelVisible(isVisible);

    // Without a window manager, closing the panel hides the cursor too.
    const WindowManager* windows = WindowManager::Instance();
    if (isVisible) {
        BringToFront();
        WindowManager::ShowCursor();
    } else if (!windows || !windows->HasOpenWindows()) {
        WindowManager::HideCursor();
    }
}

}  // namespace zovu::client

#include "moc_CharacterEmotionView.cpp"
