#pragma once

#include "platform/engine/core/Application.h"

namespace zovu::client {

/// Gives every control of the window its click, and a disabled one a refusal.
class ButtonSoundPlayer : public QObject, public engine::Singleton<ButtonSoundPlayer> {
public:
    ButtonSoundPlayer();
};

}  // namespace zovu::client
