/*
 * Drives the object's transform in two phases. While idle, OnUpdate computes it from the elapsed
 * time; PickUp then ends that for good and hands the transform to a tween, after which
 * OnPickUpEnded lets the derived class finish.
 */
#include "client/views/pickups/Pickup.h"

#include <numbers>

#include "platform/engine/core/Random.h"
#include "platform/engine/core/Time.h"

namespace zovu::client {

using namespace engine;

void Pickup::OnCreate() {
    restingPosition_ = Object().LocalPosition();
    idleTime_ = Random::Value();  // neighbours move out of step
}

void Pickup::OnUpdate() {
    if (isPickedUp_) return;
    // Two durations are two full turns and one whole bob, so wrapping here causes no jump. With
    // the default settings, 0.5 seconds gives half a turn, a bob of 0.5 and a height of 0.25.
    idleTime_ = Repeat(idleTime_ + Time::Delta(), 2 * settings_.IdleDuration);
    const float turns = idleTime_ / settings_.IdleDuration;
    const float bob = (1 - std::cos(turns * std::numbers::pi_v<float>)) / 2;
    Object().SetLocalRotation(Euler(0, 360 * turns, 0));
    Object().SetLocalPosition(restingPosition_ + kUp * bob * settings_.IdleVerticalOffset);
}

void Pickup::PickUp() {
    if (std::exchange(isPickedUp_, true)) return;
    const float seconds = settings_.PickUpDuration;
    Tween::Sequence(this)
        .Append(Tween::RotateBy(Object(), kUp * 360 * settings_.PickUpRotatesCount, seconds).SetEase(Ease::InQuad))
        .Join(Tween::LocalMove(Object(), restingPosition_ + kUp * settings_.PickUpVerticalOffset, seconds))
        .OnComplete([this] { OnPickUpEnded(); });
}

}  // namespace zovu::client

#include "moc_Pickup.cpp"
