/*
 * Keeps a scene object at the pose of its entity. Bind sets the first pose directly; after that
 * each Follow blends the last two predicted ticks through the smoother, and Correct tells the
 * smoother what a resimulation made of the shown tick. EntityViews drives these steps and ends
 * them with Release. The shared runner keeps the game's frames alive for as long as the binding
 * holds it.
 */
#include "client/session/binding/EntityViewBinding.h"

#include <optional>

#include "client/session/binding/EntityViews.h"
#include "client/views/SimMath.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/World.h"
#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/session/SimRunner.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

std::optional<Pose> PoseIn(const SimFrame& frame, EntityHandle entity) {
    const auto* transform = frame.Find<EntityTransform>(entity);
    if (!transform) return std::nullopt;
    return Pose{ToVector(transform->Position), ToRotation(transform->Rotation)};
}

void Place(SceneObject& object, const Pose& pose) {
    object.SetPosition(pose.Position);
    object.SetRotation(pose.Rotation);
}

}  // namespace

EntityViewBinding& EntityViewBinding::Of(const Component& component) {
    auto* binding = component.Object().GetInParent<EntityViewBinding>();
    // Until Bind has set the runner there are no frames to read, so an unbound binding counts as
    // none.
    if (!binding || !binding->runner_) throw std::logic_error("this object is not part of an entity's view");
    return *binding;
}

EntityViewBinding* EntityViewBinding::Find(EntityHandle entity) {
    const auto* views = FindComponent<EntityViews>();
    return views ? views->Find(entity) : nullptr;
}

bool EntityViewBinding::IsLocalPlayer() const {
    return ZovuSim::IsLocalPlayer(entity_);
}

const SimGame& EntityViewBinding::Game() const {
    return runner_->Game();
}

float EntityViewBinding::InterpolationFactor() const {
    return runner_->InterpolationFactor();
}

void EntityViewBinding::Bind(std::shared_ptr<SimRunner> runner, EntityHandle entity) {
    runner_ = std::move(runner);
    entity_ = entity;
    // The entity may be in just one of the frames, such as a predicted spawn that is not verified
    // yet. If it has no transform there, the view starts at the default pose.
    shown_ = PoseIn(Predicted().Exists(entity) ? Predicted() : Verified(), entity).value_or(Pose{});
    Place(Object(), shown_);
}

void EntityViewBinding::Correct(const SimFrame& resimulated) {
    if (const auto pose = PoseIn(resimulated, entity_)) smoother_.Correct(*pose);
}

void EntityViewBinding::Follow() {
    const auto current = settings_.FollowsEntity ? PoseIn(Predicted(), entity_) : std::nullopt;
    if (!current) return;
    // An entity that spawned in the newest tick has no earlier pose. Using the current one twice
    // lets it stand still.
    const Pose previous = PoseIn(Game().PreviousPredicted(), entity_).value_or(*current);
    const Pose pose = smoother_.Advance(previous, *current, InterpolationFactor(), Time::RealDelta());
    // The object is touched only when the pose has changed, so while the entity rests nothing is
    // written to it.
    if (std::exchange(shown_, pose) != pose) Place(Object(), pose);
}

void EntityViewBinding::Release() {
    // Listeners are told before the object is destroyed.
    emit OnEntityDestroyed();
    if (!settings_.OutlivesEntity) Object().Destroy();
}

}  // namespace zovu::client

#include "moc_EntityViewBinding.cpp"
