#include "client/session/camera/PlayerFollowCamera.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/render/components/Camera.h"
#include "platform/engine/scene/collision/Colliders.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr float kFocusHeight = 0.9f;   // above the target
constexpr float kRadius = 0.3f;        // keeps the near plane out of a wall
constexpr float kMaxHeightLag = 1.2f;  // metres
constexpr float kHeightRate = 9;       // per second
constexpr float kDistanceRate = 7;
constexpr float kRiseRate = 4;
constexpr float kHighestRise = 1;  // overhead, where the view takes its heading from the target
constexpr int kRiseSteps = 10;
constexpr LayerMask kSolids = Layer::Scenery | Layer::Prop;

float Approach(float current, float wanted, float rate) {
    return Lerp(wanted, current, std::exp(-rate * Time::Delta()));
}

QVector3D Raised(const QVector3D& back, float rise) {
    return (back * (1 - rise) + kUp * rise).normalized();
}

}  // namespace

void PlayerFollowCamera::OnLateUpdate() {
    auto* camera = Object().Get<Camera>();
    if (!target_) {
        if (camera) camera->Subject.reset();
        return;
    }
    FollowTarget();

    // A wall pushes it in, or up, at once; it eases back.
    const QQuaternion rotation = target_->Rotation();
    const float rise = NeededRise(rotation);
    rise_ = rise > rise_ ? rise : Approach(rise_, rise, kRiseRate);
    const QVector3D back = Raised(rotation * -kForward, rise_);
    shownDistance_ = FreeDistance(focus_, back, Approach(shownDistance_, Distance, kDistanceRate));
    Object().SetPosition(focus_ + back * shownDistance_);
    Object().SetRotation(rise_ > 0 ? LookRotation(-back, rotation * kUp) : rotation);
    if (camera) camera->Subject = focus_;
}

float PlayerFollowCamera::NeededRise(const QQuaternion& rotation) const {
    const float room = std::min(kNearest, Distance);
    const QVector3D back = rotation * -kForward;
    float roomiest = 0;
    float roomiestRise = 0;
    for (int step = 0; step <= kRiseSteps; ++step) {
        const float rise = kHighestRise * static_cast<float>(step) / kRiseSteps;
        const float free = FreeDistance(focus_, Raised(back, rise), room);
        if (free >= room * 0.98f) return rise;
        if (free > roomiest) roomiest = free, roomiestRise = rise;
    }
    return roomiestRise;
}

void PlayerFollowCamera::FollowTarget() {
    const QVector3D body = target_->Position();
    height_ = std::clamp(Approach(height_, body.y(), kHeightRate), body.y() - kMaxHeightLag, body.y() + kMaxHeightLag);

    // The focus is reached from inside the body, so it never ends up beyond a ceiling or under a floor.
    const float rise = height_ + kFocusHeight - body.y();
    const QVector3D direction = rise < 0 ? -kUp : kUp;
    focus_ = body + direction * FreeDistance(body, direction, std::abs(rise));
}

float PlayerFollowCamera::FreeDistance(const QVector3D& from, const QVector3D& direction, float wanted) const {
    if (!collides_) return wanted;
    constexpr float kGap = 0.01f;  // the next cast must not start inside what this one hit
    // A cast ignores what it starts in, so a thin ray backs the ball up right beside a wall.
    for (const float radius : {0.0f, kRadius}) {
        if (const auto hit = Colliders::SphereCast({from, direction}, radius, wanted, kSolids)) {
            wanted = std::max(hit->Distance - kGap, 0.0f);
        }
    }
    return wanted;
}

}  // namespace zovu::client
