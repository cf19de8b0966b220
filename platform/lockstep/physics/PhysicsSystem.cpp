/*
 * Runs the physics step in a fixed order: forces, contact search, collision signals, solving, then
 * trigger signals. `PhysicsState` carries contacts from one update to the next, and adding a
 * collider invalidates the scene between steps.
 */
#include "platform/lockstep/physics/PhysicsSystem.h"

#include "platform/lockstep/physics/PhysicsScene.h"
#include "platform/lockstep/physics/dynamics/ContactSearch.h"
#include "platform/lockstep/physics/dynamics/ContactSignals.h"
#include "platform/lockstep/physics/dynamics/Islands.h"
#include "platform/lockstep/physics/mover/CharacterMover.h"

namespace zovu::lockstep {

void PhysicsSystem::OnInit(SimFrame& frame) {
    frame.GetOrAddSingleton<PhysicsState>();
}

void PhysicsSystem::Update(SimFrame& frame) {
    PhysicsState& state = frame.GetOrAddSingleton<PhysicsState>();
    PhysicsScene::Invalidate(frame);

    ActiveBodies bodies(frame);
    bodies.ApplyForces();
    Contacts contacts = FindContacts(frame, bodies);
    // Must run before `RememberContacts`, while the state still holds the contacts of the previous
    // step.
    RecallContacts(frame, state, bodies, contacts);
    RaiseCollisionSignals(frame, state, contacts);

    SolveIslands(frame, bodies, contacts);
    RememberContacts(frame, state, contacts);
    RaiseTriggerSignals(frame, state);
}

void PhysicsSystem::ComponentAdded(SimFrame& frame, EntityHandle /*entity*/, ShapeCollider& /*collider*/) {
    PhysicsScene::Invalidate(frame);
}

void PhysicsSystem::ComponentAdded(SimFrame& frame, EntityHandle /*entity*/, CharacterMover& mover) {
    // Init gets the config that the component already holds when it is added.
    mover.Init(frame, mover.Config);
}

}  // namespace zovu::lockstep
