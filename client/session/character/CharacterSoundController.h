#pragma once

#include "client/session/binding/EntityView.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

/// Has the scene's `CharacterAudioManager` play a character's footsteps, jumps and screams.
class CharacterSoundController : public EntityView {
public:
    struct Settings {
        bool FallingSound = true;
        bool FootstepSound = true;
        bool JumpSound = true;
        ZOVU_RECORD(Settings, FallingSound, FootstepSound, JumpSound)
    };

    explicit CharacterSoundController(const Settings& settings) : settings_(settings) {}

private:
    void OnCreate() override;

    Settings settings_;
};

/// Plays the local player's jump as soon as it is predicted.
class JampSoundPlayer : public engine::Component {
private:
    void OnCreate() override;
};

}  // namespace zovu::client
