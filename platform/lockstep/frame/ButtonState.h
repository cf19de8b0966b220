#pragma once

#include "platform/lockstep/frame/types/Describe.h"

namespace zovu::lockstep {

/// A button as one tick sees it.
struct ButtonState {
    bool IsDown = false;
    bool WasPressed = false;
    bool WasReleased = false;

    /// Called once a tick with the state that the player sent.
    constexpr void Advance(bool isDown) {
        WasPressed = isDown && !IsDown;
        WasReleased = !isDown && IsDown;
        IsDown = isDown;
    }
};
ZOVU_FIELDS(ButtonState, IsDown, WasPressed, WasReleased)

}  // namespace zovu::lockstep
