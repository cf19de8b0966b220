/*
 * Leans the driver's neck on a damped spring that is pushed by changes of the kart's velocity.
 * Each update compares the body's velocity with the last one, turns the difference into the kart's
 * own space, lets the spring act on it and writes the lean as an overlay on the neck. While the
 * head settles, the spring is paused and the neck is scaled to zero.
 */
#include "client/views/karts/RacingKartHeadFixer.h"

#include "client/views/SimMath.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/render/components/Animator.h"
#include "platform/engine/render/components/ModelRenderer.h"
#include "platform/lockstep/physics/DynamicBody.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr float kSettleSeconds = 3.0f / lockstep::kTicksPerSecond;
constexpr float kSwingPerSpeedChange = 110;  // degrees a second, for each metre a second
constexpr float kStiffness = 120;
constexpr float kDamping = 7;
constexpr float kMaxLean = 28;
constexpr float kLongestStep = 0.05f;  // beyond which the spring would blow up

}  // namespace

void RacingKartHeadFixer::OnEnable() {
    // An enable before OnStart does nothing, so the head is hidden only when the kart comes back.
    if (hasStarted_) SettleHead();
}

void RacingKartHeadFixer::OnStart() {
    hasStarted_ = true;
    Object().Require<ModelRenderer>().GetAnimator().SetBool("IsDriving", true);
}

void RacingKartHeadFixer::OnUpdate() {
    const auto* body = Read<lockstep::DynamicBody>();
    if (!body) return;

    const QVector3D velocity = ToVector(body->Velocity);
    // The first reading compares with itself and gives no push. The velocity is also kept up to
    // date while settling, so the jump of a respawn does not reach the spring afterwards.
    const QVector3D before = std::exchange(kartVelocity_, velocity).value_or(velocity);
    if (!isSettling_) Swing(Object().Rotation().conjugated() * (velocity - before));
    Object().Require<Animator>().SetOverlay("Neck",
                                            {.Rotation = Euler(lean_), .Scale = isSettling_ ? QVector3D() : kOne});
}

Routine RacingKartHeadFixer::SettleHead() {
    lean_ = leanVelocity_ = {};
    isSettling_ = true;
    co_await Wait::Seconds(kSettleSeconds);
    isSettling_ = false;
}

void RacingKartHeadFixer::Swing(const QVector3D& speedChange) {
    const float step = std::min(Time::Delta(), kLongestStep);
    // This is not multiplied by the step, since it is a change already: losing 1 m/s along z adds
    // 110 degrees a second about x.
    leanVelocity_ += QVector3D(-speedChange.z(), 0, speedChange.x()) * kSwingPerSpeedChange;
    leanVelocity_ -= (lean_ * kStiffness + leanVelocity_ * kDamping) * step;
    // The limit applies to the length of the whole lean, not to each angle.
    lean_ = MoveTowards(QVector3D(), lean_ + leanVelocity_ * step, kMaxLean);
}

}  // namespace zovu::client
