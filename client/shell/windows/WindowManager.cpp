/*
 * Counts open windows and switches the player's controls and the cursor when the count leaves zero
 * or returns to it, so windows stacked on each other do not hand control back too early.
 */
#include "client/shell/windows/WindowManager.h"

#include "client/shell/settings/ControlsController.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/input/DeviceInput.h"

namespace zovu::client {

using namespace engine;

namespace {

void AllowControls(bool allowed) {
    auto* controls = FindComponent<ControlsController>();
    if (!controls) return Log::Error("[WindowManager] ControlsController not found");
    controls->ToggleActions(allowed);
    controls->ToggleCameraRotation(allowed);
}

}  // namespace

void WindowManager::RegisterWindow() {
    if (++windowCount_ > 1) return;
    AllowControls(false);
    ShowCursor();
}

void WindowManager::UnregisterWindow() {
    // Held at zero, because from -1 the next window to register would still count as none open.
    windowCount_ = std::max(windowCount_ - 1, 0);
    if (HasOpenWindows()) return;
    AllowControls(true);
    HideCursor();
}

bool WindowManager::WasShortcutPressed(Qt::Key key) {
    if (!DeviceInput::Instance().WasKeyPressed(key)) return false;
    const WindowManager* windows = Instance();
    // Without a manager there is no count to ask, so the key press alone decides.
    return !windows || !windows->HasOpenWindows();
}

void WindowManager::ShowCursor() {
    DeviceInput::Instance().SetCursorLocked(false);
}

void WindowManager::HideCursor() {
    DeviceInput::Instance().SetCursorLocked(true);
}

void WindowManager::OnCreate() {
    // A surplus manager removes itself, so that a single count stays in use.
    if (Instance() != this) Destroy();
}

}  // namespace zovu::client
