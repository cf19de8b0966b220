/*
 * Shows a kart's paint, wheels, turbo flames and effects. At creation it builds a view for each
 * axle found on the object, picks the body and subscribes to death, respawn and finish. Each
 * update then blends the axles between the previous and the current predicted frame and switches
 * the flames with the sprint state.
 */
#include "client/views/karts/VehicleView.h"

#include "platform/engine/render/components/ModelRenderer.h"
#include "platform/engine/render/components/ParticleSystem.h"
#include "platform/lockstep/physics/DynamicBody.h"
#include "simulation/schema/match/MatchEvents.h"
#include "simulation/schema/movement/MovementComponents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void VehicleView::OnCreate() {
    // The state is dereferenced unchecked, so the entity must have it by the time its view is
    // created.
    const VehicleState& state = *Read<VehicleState>();
    for (int i = 0; i < state.AxleCount; ++i) {
        if (SceneObject* axle = Object().Find(QStringLiteral("Axle%1").arg(i))) {
            axles_.emplace_back(*axle, Predicted(), state.Axles[i]);
        }
    }
    ChooseBody();

    const auto poof = [this] { ParticleSystem::Spawn("CharacterPoof", Object().Position()); };
    SubscribeOwn(this, &EventOnEntityDeath::Entity, poof);
    SubscribeOwn(this, &EventOnRespawnEntity::Entity, poof);
    SubscribeOwn(this, &EventOnEntityFinished::Entity,
                 [this] { ParticleSystem::Spawn("Confetti", Object().Position()); });
}

void VehicleView::OnUpdate() {
    const auto* state = Predicted().Find<VehicleState>(Entity());
    if (!state) return;

    const auto* earlier = Binding().Game().PreviousPredicted().Find<VehicleState>(Entity());
    // A kart that the previous frame lacks is blended with itself, which shows its current pose.
    const VehicleState& previous = earlier ? *earlier : *state;
    const bool isAsleep = Read<DynamicBody>()->IsSleeping;
    for (size_t i = 0; i < axles_.size(); ++i) {
        // Views and states are paired by position, which relies on the axle objects being numbered
        // from Axle0 without a gap.
        axles_[i].Update(previous.Axles[i], state->Axles[i], Binding().InterpolationFactor(), isAsleep);
    }
    ShowTurbo();
}

void VehicleView::ChooseBody() {
    // Counted in the frame, so that every peer gives a kart of the starting grid the same colour.
    size_t kartsBefore = 0;
    // Counts the karts with a lower entity index. With two bodies, the third kart counts 2 and
    // gets the first model again, as 2 % 2 is 0.
    for (auto [kart, state] : Verified().Each<VehicleState>()) kartsBefore += kart.Index < Entity().Index;
    // An empty list keeps the model as it is, and must not reach the modulo below.
    if (settings_.Bodies.empty()) return;
    Object().Find("Body")->Require<ModelRenderer>().SetModel(settings_.Bodies[kartsBefore % settings_.Bodies.size()]);
}

void VehicleView::ShowTurbo() {
    Object().Find("Turbo")->SetActive(Read<SprintController>()->State == MovementState::Sprinting);
}

}  // namespace zovu::client
