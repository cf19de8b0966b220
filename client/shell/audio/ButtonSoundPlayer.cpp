#include "client/shell/audio/ButtonSoundPlayer.h"

#include "client/shell/audio/AudioSystem.h"
#include "platform/engine/ui/GameWindow.h"

namespace zovu::client {

using namespace engine;

ButtonSoundPlayer::ButtonSoundPlayer() {
    const GameWindow* window = &GameWindow::Instance();
    connect(window, &GameWindow::ControlTapped, this, [] { AudioSystem::Play(SoundType::ClickButton); });
    connect(window, &GameWindow::DisabledControlPressed, this, [] { AudioSystem::Play(SoundType::BlockButton); });
}

}  // namespace zovu::client
