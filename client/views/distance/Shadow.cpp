#include "client/views/distance/Shadow.h"

#include "client/views/distance/CameraDistance.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/collision/Colliders.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr float kRayLift = 0.2f;       // a ray from right on the ground would start inside it
constexpr float kReachBelow = 2;       // past the ground that was found: a fall goes on until the next look
constexpr float kTimingSpread = 0.1f;  // keeps many shadows from looking in the same frame

}  // namespace

void Shadow::OnCreate() {
    decal_ = &Object().Require<DecalProjector>();
    original_ = decal_->Look;
}

void Shadow::OnLateUpdate() {
    if (!decal_) return;
    const float distance = CameraDistance(Object());
    decal_->SetEnabled(isVisible_ && distance <= settings_.MaxDistanceToBeVisible);
    if (!decal_->IsEnabled() || !isUpdateEnabled_ || Time::Now() < nextUpdateTime_) return;

    FitToGround();
    const float interval =
        settings_.UpdateInterval * (distance > settings_.LodDistance ? settings_.LodUpdateMultiplier : 1);
    nextUpdateTime_ = Time::Now() + interval * (1 + Random::Value() * kTimingSpread);
}

void Shadow::FitToGround() {
    const float aboveFeet = kRayLift + settings_.RestingHeight;
    const auto ground = Colliders::Raycast({Object().Position() + kUp * kRayLift, -kUp},
                                           aboveFeet + settings_.MaxGroundDistance, Layer::Scenery | Layer::Prop);
    const float height = ground ? ground->Distance - aboveFeet : settings_.MaxGroundDistance;
    const float share = height / settings_.MaxGroundDistance;

    const float scale = Lerp(settings_.MaxScale, settings_.MinScale, share);
    decal_->Look.Opacity = original_.Opacity * Lerp(settings_.MaxOpacity, settings_.MinOpacity, share);
    decal_->Look.Size = {original_.Size.x() * scale, original_.Size.y() * scale, aboveFeet + height + kReachBelow};
}

}  // namespace zovu::client
