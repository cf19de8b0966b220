/*
 * Plays a clip at a pitch drawn anew each time from the configured range, so repeats vary.
 */
#include "client/views/weapons/melee/AudioPitchPlayer.h"

#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/core/Random.h"

namespace zovu::client {

using namespace engine;

void AudioPitchPlayer::Play() {
    if (!IsActiveAndEnabled()) return;
    // The source is made at the first Play and then reused, so only the pitch is set again later.
    if (!source_) {
        source_ = &Object().Add<AudioSource>();
        source_->Clip = AudioMixer::Instance().Clip(settings_.Clip);
        source_->Spatial = true;
        source_->MinDistance = 7;  // the camera hangs this far behind the player
        source_->MaxDistance = 30;
    }
    source_->Pitch = Random::Range(settings_.MinPitch, settings_.MaxPitch);
    source_->Play();
}

}  // namespace zovu::client
