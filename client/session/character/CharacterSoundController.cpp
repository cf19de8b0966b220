/*
 * Connects a character's events to sounds once, at creation, and does nothing per frame. The first
 * class goes through the scene's audio manager and obeys its settings, while the second plays its
 * sound directly on a signal from `PlayerViewProvider`.
 */
#include "client/session/character/CharacterSoundController.h"

#include "client/session/character/AnimationProvider.h"
#include "client/session/character/PlayerViewProvider.h"
#include "client/shell/audio/AudioSystem.h"
#include "client/shell/audio/CharacterAudioManager.h"
#include "simulation/schema/movement/MovementEvents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void CharacterSoundController::OnCreate() {
    CharacterAudioManager* audio = CharacterAudioManager::Instance();
    // Without a manager at this moment nothing is subscribed, and the character stays silent even
    // if one appears later.
    if (!audio) return;
    // Wraps a manager's method as a handler. Whether this is the local player is asked at each
    // sound.
    const auto play = [this, audio](void (CharacterAudioManager::*sound)(SceneObject&, bool)) {
        return [this, audio, sound] { (audio->*sound)(Object(), Binding().IsLocalPlayer()); };
    };

    if (settings_.JumpSound) {
        SubscribeOwn(this, &EventOnCharacterJumped::characterRef, play(&CharacterAudioManager::PlayJumpSound));
    }
    if (settings_.FallingSound) {
        SubscribeOwn(this, &EventOnCharacterFalling::characterRef, play(&CharacterAudioManager::PlayFallingSound));
        // The landing ends what the falling event began, so both belong to one setting.
        SubscribeOwn(this, &EventOnCharacterLanded::characterRef, [this, audio] { audio->StopFallingSound(Object()); });
    }
    if (settings_.FootstepSound) {
        connect(&Object().Require<AnimationProvider>(), &AnimationProvider::OnFootstep, this,
                play(&CharacterAudioManager::PlayFootstepSound));
    }
}

void JampSoundPlayer::OnCreate() {
    connect(&Object().Require<PlayerViewProvider>(), &PlayerViewProvider::OnJump, this,
            [] { AudioSystem::Play(SoundType::Jump); });
}

}  // namespace zovu::client
