/*
 * Tells a tap from a drag and turns the character or makes it jump. BeginDrag sets `dragPoint_`,
 * without which Drag does nothing and EndDrag causes no jump. OnUpdate carries out the jump with
 * its own simple gravity, working from `height_` and `verticalSpeed_`.
 */
#include "client/shell/windows/UICharacterInteraction.h"

#include <QLineF>

#include "client/shell/audio/AudioSystem.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/render/components/Animator.h"
#include "platform/engine/render/components/Camera.h"
#include "platform/engine/scene/collision/Colliders.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr float kGravity = 9.81f;
constexpr float kPickDistance = 100;

}  // namespace

void UICharacterInteraction::BeginDrag(QPointF point) {
    if (settings_.EnableMoveByCollider && !IsOnCharacter(point)) return;
    dragPoint_ = point;
    thresholdExceeded_ = false;
}

void UICharacterInteraction::Drag(QPointF point) {
    if (!dragPoint_) return;
    // Once passed, the threshold stays passed, so dragging back to the start does not turn into a
    // tap. Until then `dragPoint_` stays at the start, and the first turn covers the whole way: 30
    // units to the left give 15 degrees by default.
    thresholdExceeded_ = thresholdExceeded_ || QLineF(*dragPoint_, point).length() > settings_.DragThreshold;
    if (!thresholdExceeded_) return;
    const auto degrees = static_cast<float>(dragPoint_->x() - point.x()) * settings_.RotationSpeed;
    Object().SetRotation(Euler(0, degrees, 0) * Object().Rotation());
    dragPoint_ = point;
}

void UICharacterInteraction::EndDrag() {
    if (dragPoint_ && !thresholdExceeded_ && IsShown()) Jump();
    dragPoint_.reset();
}

void UICharacterInteraction::OnUpdate() {
    // Both are 0 only at rest. When a jump begins the height is still 0, but the speed is not.
    if (height_ == 0 && verticalSpeed_ == 0) return;
    const float height = std::max(height_ + verticalSpeed_ * Time::Delta(), 0.0f);
    // Moves by the difference in height instead of setting a position, which keeps any other
    // movement of the object.
    Object().SetPosition(Object().Position() + kUp * (height - std::exchange(height_, height)));
    verticalSpeed_ -= kGravity * Time::Delta();

    const bool isJumping = height_ > 0;
    if (auto* animator = Object().GetInChildren<Animator>()) animator->SetBool("Jump", isJumping);
    if (isJumping) return;
    verticalSpeed_ = 0;
    jumpCount_ = 1;
}

bool UICharacterInteraction::IsOnCharacter(QPointF point) const {
    const Camera* camera = Camera::Main();
    const auto hit =
        camera ? Colliders::Raycast(camera->ScreenToRay(point), kPickDistance, Layer::Character) : std::nullopt;
    // The ray must hit this very object; another character in front of it does not count.
    return hit && &hit->Collider->Object() == &Object();
}

void UICharacterInteraction::Jump() {
    // With the default of 2, a jump takes the count from 1 to 2, and further taps are refused
    // until OnUpdate sees the landing and sets it back to 1.
    if (jumpCount_ >= settings_.MaxJumps) return;
    ++jumpCount_;
    verticalSpeed_ = settings_.JumpForce;
    if (height_ > 0) AudioSystem::Play(SoundType::Jump);
}

}  // namespace zovu::client

#include "moc_UICharacterInteraction.cpp"
