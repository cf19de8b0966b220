/*
 * Adds CharacterAudioManager to the engine's component registry when RegisterAudio is called.
 */
#include "client/shell/audio/RegisterAudio.h"

#include "client/shell/audio/CharacterAudioManager.h"
#include "platform/engine/scene/content/ComponentRegistry.h"

namespace zovu::client {

void RegisterAudio() {
    ZOVU_REGISTER_COMPONENT(CharacterAudioManager);
}

}  // namespace zovu::client
