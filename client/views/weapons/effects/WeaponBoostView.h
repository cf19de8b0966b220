#pragma once

#include "client/session/binding/EntityView.h"

namespace zovu::engine {
class ParticleSystem;
}

namespace zovu::client {

/// The sparks of a run boost, the bubbles of a gravity boost, and the shimmer by which an invisible player, and nobody
/// else, can tell where they are.
class WeaponBoostView : public EntityView {
private:
    void OnCreate() override;
    void OnUpdate() override;

    engine::ParticleSystem& AddEffect(const QString& effect);

    engine::ParticleSystem* run_ = nullptr;
    engine::ParticleSystem* gravity_ = nullptr;
    engine::ParticleSystem* shimmer_ = nullptr;
};

}  // namespace zovu::client
