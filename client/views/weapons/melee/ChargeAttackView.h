#pragma once

#include <QColor>
#include <array>

#include "client/session/binding/EntityView.h"

namespace zovu::engine {
class ParticleSystem;
}

namespace zovu::client {

/// The aura of a charging character, which grows, changes colour and pops at each level.
class AttackChargeParticles : public engine::Component {
public:
    /// Below 1 there is no aura.
    void Show(int level);

private:
    void OnCreate() override;

    void ChargePopapEffect(int level, const QColor& color);

    std::array<engine::ParticleSystem*, 4> loops_{};
};

/// Shows its character's charge, and sounds the swing that ends it.
class ChargeAttackView : public EntityView {
public:
    void ToggleVisibility(int level) { Object().Require<AttackChargeParticles>().Show(level); }

private:
    void OnCreate() override;
};

}  // namespace zovu::client
