/*
 * Draws a thrown rope anew on each update from the two anchors in its component. The object itself
 * sits at the thrower's end, a child object carries the noose at the other, and the label with the
 * time left hangs above the noose.
 */
#include "client/views/weapons/effects/PullRopeEntityView.h"

#include <cmath>
#include <numbers>

#include "client/shell/audio/AudioSystem.h"
#include "client/views/SimMath.h"
#include "client/views/weapons/effects/DurationView.h"
#include "platform/engine/render/components/LineRenderer.h"
#include "simulation/schema/combat/WeaponEffectComponents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

constexpr float kLabelHeight = 2.4f;  // over the noose, clear of the stun stars

}  // namespace

std::vector<QVector3D> PullRopeEntityView::RopePoints(const QVector3D& from, const QVector3D& to) {
    // The sag shrinks evenly with length: none at 5 or more, 0.25 at 2.5, and the full 0.5 when
    // the ends meet. The clamp keeps a longer rope from arching upwards.
    const float sag = Clamp01(1 - from.distanceToPoint(to) / kTautLength) * kMaxSag;
    std::vector<QVector3D> points(kSegmentCount);
    for (int i = 0; i < kSegmentCount; ++i) {
        // Dividing by the count less one makes t run from exactly 0 to exactly 1. The sine
        // practically vanishes at both, so the line meets its anchors.
        const float t = static_cast<float>(i) / (kSegmentCount - 1);
        points[i] = engine::Lerp(from, to, t) - kUp * sag * std::sin(std::numbers::pi_v<float> * t);
    }
    return points;
}

void PullRopeEntityView::OnStart() {
    targetAnchor_ = Object().Find("TargetAnchor");
    duration_ = &Object().Require<DurationView>();
    // One update runs at once, so that the rope is in place before its sound starts on this
    // object.
    OnUpdate();
    AudioSystem::Play(SoundType::PullRopeUse, &Object());
}

void PullRopeEntityView::OnUpdate() {
    const auto* rope = Read<PullRope>();
    if (!rope || !targetAnchor_) return;

    Object().SetPosition(ToVector(rope->OwnerAnchor));
    Object().Require<LineRenderer>().Points = RopePoints(Object().Position(), ToVector(rope->TargetAnchor));

    targetAnchor_->SetActive(static_cast<bool>(rope->Target));
    targetAnchor_->SetPosition(ToVector(rope->TargetAnchor));
    // With no view to be found for the target, the noose keeps its last rotation.
    if (const auto* victim = EntityViewBinding::Find(rope->Target))
        targetAnchor_->SetRotation(victim->Object().Rotation());

    duration_->Object().SetPosition(targetAnchor_->Position() + kUp * kLabelHeight);
    duration_->SetDurationText(static_cast<int>(rope->Timer.ToFloat()));
}

}  // namespace zovu::client
