/*
 * Turns the charge levels of a melee attack into looping auras and a one-off pop. The view passes
 * its entity's level events to the particles component, which toggles loops built once at
 * creation. One pitch player, required from the object, sounds both the pop and the start of the
 * attack.
 */
#include "client/views/weapons/melee/ChargeAttackView.h"

#include "client/views/weapons/melee/AudioPitchPlayer.h"
#include "platform/engine/render/components/ParticleSystem.h"
#include "simulation/schema/combat/CombatEvents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

constexpr int kTopLevel = 3;
constexpr QColor kLevelColors[kTopLevel] = {{255, 221, 61}, {255, 143, 31}, {255, 66, 82}};

}  // namespace

void AttackChargeParticles::OnCreate() {
    for (int index = 0; ParticleSystem * &loop : loops_) {
        const QString effect = QString("ChargeAura%1").arg(index++);
        SceneObject& object = Object().CreateChild(effect);
        object.SetActive(false);
        loop = &object.Add<ParticleSystem>(ParticleSystem::Settings{.Effect = effect});
    }
}

void AttackChargeParticles::Show(int level) {
    // The colour table ends at level 3, so a higher level leaves the aura as it was.
    if (level > kTopLevel) return;
    // Loops count from 0: level 1 lights loops 0 and 1, level 3 lights all four. At 0 or below the
    // first test fails and all go dark.
    for (int index = 0; ParticleSystem * loop : loops_) loop->Object().SetActive(level > 0 && index++ <= level);
    if (level < 1) return;

    const QColor& color = kLevelColors[level - 1];
    for (ParticleSystem* loop : loops_) loop->Tint = color;
    ChargePopapEffect(level, color);
}

void AttackChargeParticles::ChargePopapEffect(int level, const QColor& color) {
    Object().Require<AudioPitchPlayer>().Play();
    ParticleSystem& pop = ParticleSystem::Spawn("ChargePop", Object().Position(), &Object());
    pop.Tint = color;
    // Level 1 gives 2/4, half size; level 3 gives full size.
    pop.Object().SetLocalScale(kOne * static_cast<float>(level + 1) / (kTopLevel + 1));
}

void ChargeAttackView::OnCreate() {
    SubscribeOwn(this, &EventOnAttackChargeLevelChanged::Entity,
                 [this](const auto& event) { ToggleVisibility(event.ChargeLevel); });
    SubscribeOwn(this, &EventOnStartMeleeAttack::Entity, [this] { Object().Require<AudioPitchPlayer>().Play(); });
}

}  // namespace zovu::client
