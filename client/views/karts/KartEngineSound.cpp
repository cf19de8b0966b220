/*
 * Loops an engine clip and bends its pitch to the engine's RPM. The source is set up at creation,
 * but it starts only in a late update that can read the vehicle's state, and from then on its
 * pitch follows that state.
 */
#include "client/views/karts/KartEngineSound.h"

#include "client/session/binding/EntityViewBinding.h"
#include "simulation/schema/karts/KartComponents.h"
#include "simulation/schema/karts/KartConfigs.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

/// The player's own engine stands out from the pack.
constexpr float kRivalVolume = 0.5f;

}  // namespace

void KartEngineSound::OnCreate() {
    CreateSources(1);
    source_ = TakeSource();
    source_->Clip = AudioMixer::Instance().Clip(settings_.Clip);
    source_->Volume = settings_.Volume * (EntityViewBinding::Of(*this).IsLocalPlayer() ? 1 : kRivalVolume);
    source_->Loop = true;
}

void KartEngineSound::OnLateUpdate() {
    const EntityViewBinding& binding = EntityViewBinding::Of(*this);
    const auto* state = binding.Read<VehicleState>();
    if (!state) return;
    if (!source_->IsPlaying()) Start(*source_, binding.IsLocalPlayer() ? nullptr : &Object());

    const AdvancedDriveTrain& train = state->DriveTrain.Advanced;
    // Without a config the rev limit is unknown, and the engine hums at its lowest pitch.
    const auto* config = binding.Predicted().FindAsset(train.EngineConfig);
    // Wheels that spin in the air take the revs past the limit.
    const float revs = config ? engine::Clamp01(static_cast<float>(train.RPM) / static_cast<float>(config->MaxRPM)) : 0;
    // With the default settings the pitch is 0.25 at rest, 0.375 at half the limit and 0.5 at the
    // limit.
    source_->Pitch = settings_.MinEnginePitch + settings_.RPMFactor * revs;
}

}  // namespace zovu::client
