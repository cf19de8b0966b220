/*
 * Ties the cursor lock to the component's life: creation takes it, and destruction gives it back
 * without restoring an earlier state.
 */
#include "client/session/input/OnScreenInputState.h"

#include "platform/engine/ui/input/DeviceInput.h"

namespace zovu::client {

using namespace engine;

void OnScreenInputState::OnCreate() {
    DeviceInput::Instance().SetCursorLocked(true);
}

void OnScreenInputState::OnDestroy() {
    DeviceInput::Instance().SetCursorLocked(false);
}

}  // namespace zovu::client
