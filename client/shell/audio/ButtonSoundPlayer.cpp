/*
 * Plays a sound for each control tapped in the game window: ClickButton when the control is
 * enabled, BlockButton when it is not.
 */
#include "client/shell/audio/ButtonSoundPlayer.h"

#include "client/shell/audio/AudioSystem.h"
#include "platform/engine/ui/GameWindow.h"

namespace zovu::client {

using namespace engine;

ButtonSoundPlayer::ButtonSoundPlayer() {
    connect(&GameWindow::Instance(), &GameWindow::ControlTapped, this,
            [](bool enabled) { AudioSystem::Play(enabled ? SoundType::ClickButton : SoundType::BlockButton); });
}

}  // namespace zovu::client
