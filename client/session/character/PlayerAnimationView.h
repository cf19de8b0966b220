#pragma once

#include "client/session/binding/EntityView.h"
#include "platform/engine/async/Task.h"

namespace zovu::engine {
class Animator;
}

namespace zovu::simulation {
struct EventOnStartMeleeAttack;
}

namespace zovu::client {

class AnimationProvider;

/// Drives the animator of a player or a bot from its movement and its events, and plays its emotes.
class PlayerAnimationView : public EntityView {
public:
    /// 1 when walking, 1.2 when running and 1.6 when sprinting.
    float SpeedMultiplier() const { return speedMultiplier_; }
    bool IsEmoting() const { return emote_.IsRunning(); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { EndEmote(); }

    void MirrorEvents();
    void ReadFirstState();
    void PlayEffects(bool isGrounded, bool hasDoubleJumped);
    void PlayAttack(const simulation::EventOnStartMeleeAttack& attack);
    void StartEmote(const QString& name);
    engine::Task<> PlayEmote(QString name);
    void EndEmote();

    engine::Animator* animator_ = nullptr;
    AnimationProvider* effects_ = nullptr;
    engine::Task<> emote_;
    float speed_ = 0;
    float speedMultiplier_ = 1;
    bool wasGrounded_ = true;
    bool isJumpAnimationPlayed_ = false;
};

}  // namespace zovu::client
