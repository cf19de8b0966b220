#pragma once

#include "platform/engine/scene/SceneSingleton.h"

namespace zovu::client {

/// Counts the modal windows of a match. While any is open the player neither acts nor turns the camera, and the
/// cursor is free. Every window that registers must unregister exactly once.
class WindowManager : public engine::Component, public engine::SceneSingleton<WindowManager> {
public:
    void RegisterWindow();
    void UnregisterWindow();
    bool HasOpenWindows() const { return windowCount_ > 0; }

    /// Whether the key of a HUD button went down in this frame, with no window over the button.
    static bool WasShortcutPressed(Qt::Key key);

    static void ShowCursor();
    static void HideCursor();

private:
    void OnCreate() override;

    int windowCount_ = 0;
};

}  // namespace zovu::client
