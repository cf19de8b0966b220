/*
 * Drives the animator from two sources: simulation events flip flags such as attacks and ragdolls,
 * while each update derives speed, jumping and climbing from the current frame. An emote replaces
 * the animator's controller for a while, and a task waits for movement, an attack or a ragdoll to
 * put the usual one back. That task watches `speed_`, which the update computes.
 */
#include "client/session/character/PlayerAnimationView.h"

#include "client/session/character/AnimationProvider.h"
#include "client/session/character/PlayerCharacterView.h"
#include "client/skins/AnimationDatabase.h"
#include "client/views/SimMath.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/render/components/Animator.h"
#include "platform/engine/render/components/ModelRenderer.h"
#include "platform/engine/render/components/ParticleSystem.h"
#include "platform/engine/render/model/Model.h"
#include "platform/lockstep/physics/mover/CharacterMover.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/combat/ReactionComponents.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/MatchEvents.h"
#include "simulation/schema/movement/MovementComponents.h"
#include "simulation/schema/movement/MovementEvents.h"
#include "simulation/schema/steal/StealItemEvents.h"
#include "simulation/schema/steal/StealPlayerComponents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

constexpr float kStandingSpeed = 0.01f;
constexpr float kEmoteEndingSpeed = 0.5f;

float MultiplierOf(MovementState state) {
    return state == MovementState::Sprinting ? 1.6f : state == MovementState::Running ? 1.2f : 1;
}

}  // namespace

void PlayerAnimationView::OnCreate() {
    // Both pointers must be set first, since the first state is written through the animator at
    // once and the handlers use it later.
    animator_ = &Object().Require<PlayerCharacterView>().Model().GetAnimator();
    effects_ = &Object().Require<AnimationProvider>();
    ReadFirstState();
    MirrorEvents();
    SubscribeOwn(this, &EventOnStartMeleeAttack::Entity, &PlayerAnimationView::PlayAttack);
    SubscribeOwn(this, &EventOnCharacterStartAnimation::EntityRef,
                 [this](const auto& event) { StartEmote(QString::fromStdString(event.AnimationName)); });
}

// Events report changes alone, so a character that already carries loot or lies limp when its view
// is created gets those flags from the verified frame.
void PlayerAnimationView::ReadFirstState() {
    const auto* thief = Verified().Find<StealPlayerComponent>(Entity());
    animator_->SetBool("IsStealing", thief && thief->StolenItemRef);
    animator_->SetBool("IsRagdoll", Verified().Has<IsRagdoll>(Entity()));
}

void PlayerAnimationView::MirrorEvents() {
    // The handler keeps the parameter's pointer, not a copy of the text, so it must be given
    // string literals.
    const auto set = [this](const char* parameter, bool value) {
        return [=, this] { animator_->SetBool(parameter, value); };
    };
    SubscribeOwn(this, &EventOnStopMeleeAttack::Entity, set("IsAttack", false));
    SubscribeOwn(this, &EventOnPlunderpopStolen::playerEntRef, set("IsStealing", true));
    SubscribeOwn(this, &EventOnPlunderpopStealSuccess::playerEntRef, set("IsStealing", false));
    SubscribeOwn(this, &EventOnPlunderpopStealFailed::playerEntRef, set("IsStealing", false));

    SubscribeOwn(this, &EventToggleRagdoll::Entity,
                 [this](const auto& event) { animator_->SetBool("IsRagdoll", event.IsActive); });
    SubscribeOwn(this, &EventToggleFreezeRagdoll::Entity,
                 [this](const auto& event) { animator_->Speed = event.IsActive ? 0 : 1; });
    // Level 0 already counts as charging; a negative level means that there is no charge.
    SubscribeOwn(this, &EventOnAttackChargeLevelChanged::Entity,
                 [this](const auto& event) { animator_->SetBool("IsCharge", event.ChargeLevel >= 0); });
}

void PlayerAnimationView::OnUpdate() {
    const auto* mover = Read<CharacterMover>();
    if (!mover || !animator_) return;
    const auto* platforms = Read<PlayerPlatformController>();
    // Without this component the multiplier and the trail stay as they were.
    if (const auto* sprint = Read<SprintController>()) {
        speedMultiplier_ = MultiplierOf(sprint->State);
        effects_->SetTrailEmitting(sprint->State == MovementState::Sprinting);
    }
    PlayEffects(mover->Grounded, platforms && platforms->HasDoubleJumped);

    const float velocity = ToVector(mover->Velocity).length();
    // Above 0.01 the actual speed no longer matters: running at 3 or at 6 gives 1.2, and sprinting
    // gives 1.6. Below it the tiny value passes through, so standing is close to 0.
    speed_ = (velocity > kStandingSpeed ? 1 : velocity) * speedMultiplier_;
    animator_->SetFloat("Speed", speed_);
    animator_->SetBool("Jump", !mover->Grounded);
    animator_->SetBool("ClimbUp", platforms && platforms->ClimbUp);
    // From the frame rather than from its event, which a rollback may take back.
    animator_->SetBool("IsAirDrop", Read<IsAirDrop>() != nullptr);
}

void PlayerAnimationView::PlayEffects(bool isGrounded, bool hasDoubleJumped) {
    // A landing is the change from air to ground. It also rearms the air jump's cloud for the next
    // flight.
    if (!std::exchange(wasGrounded_, isGrounded) && isGrounded) {
        effects_->PlayLanding();
        isJumpAnimationPlayed_ = false;
    }
    // The exchange comes last, so the flag is set just when a cloud is due. It limits the cloud to
    // one per flight, however many frames `hasDoubleJumped` lasts.
    if (hasDoubleJumped && !isGrounded && !std::exchange(isJumpAnimationPlayed_, true)) effects_->PlayJumpAnimation();
}

void PlayerAnimationView::PlayAttack(const EventOnStartMeleeAttack& attack) {
    animator_->SetBool("IsAttack", true);
    ParticleSystem& swing = ParticleSystem::Spawn("MeleeSwing", ToVector(attack.Point), &Object());
    swing.Object().SetLocalScale(kOne * attack.Radius.ToFloat());
    // Stretches the effect to the attack's length: a longest life of 0.6 seconds in an attack of
    // 0.3 plays at speed 2. A duration of 0 keeps the effect's own speed and avoids a division by
    // zero.
    if (attack.Duration > 0) swing.SimulationSpeed = swing.LongestLife() / attack.Duration.ToFloat();
}

void PlayerAnimationView::StartEmote(const QString& name) {
    const auto controller = AnimationDatabase::GetAnimationByName(name);
    // An unknown name or an inactive object leaves a running emote as it is.
    if (!controller || !IsActiveAndEnabled()) return;
    // The old task has to stop before the controller is swapped, or its ending would put the usual
    // controller back in the middle of the new emote.
    emote_.Stop();
    animator_->SetController(controller);
    if (animator_->Play(name)) {
        emote_ = PlayEmote(name);
    } else {
        Log::Warning("[PlayerAnimationView] The animation state '{}' not found.", name);
        // The new controller is already in place although it lacks the state, so the usual one has
        // to be restored.
        EndEmote();
    }
}

// The name is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle by the time it is logged.
Task<> PlayerAnimationView::PlayEmote(QString name) {
    co_await Wait::Until([&] {
        // Walking gives a speed of 1 and so ends the emote, while the drift of a standing
        // character stays far below 0.5.
        return speed_ > kEmoteEndingSpeed || animator_->GetBool("IsRagdoll") || animator_->GetBool("IsAttack");
    });
    Log::Debug("[PlayerAnimationView] The animation '{}' has ended!", name);
    EndEmote();
}

void PlayerAnimationView::EndEmote() {
    emote_.Stop();
    if (!animator_) return;
    // The usual controller is looked up in the model at each ending, so none has to be remembered
    // when an emote starts.
    const auto& usual = animator_->Object().Get<ModelRenderer>()->GetModel()->Animator;
    // With the usual controller in place there is no emote to undo, and stopping the animator
    // would cut off an ordinary animation.
    if (animator_->Controller() == usual) return;
    animator_->Stop();
    animator_->SetController(usual);
}

}  // namespace zovu::client
