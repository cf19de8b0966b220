/*
 * Shows one tile of the falling floor as the simulation wears it down. InitializeTile stores the
 * colours, subscribes to the events of the tile's collider and then catches up with the verified
 * frame; after that OnStepped recolours and shakes the tile, and Break removes it. The simulation
 * decides the step count and the destruction, and the view only mirrors them.
 */
#include "client/views/arenas/floor/FloorTile.h"

#include "client/session/SimEvents.h"
#include "client/session/binding/MapNodeView.h"
#include "client/shell/audio/AudioSystem.h"
#include "client/views/props/TileAnimationController.h"
#include "platform/engine/render/components/Animator.h"
#include "platform/engine/render/components/ModelRenderer.h"
#include "platform/engine/render/components/ParticleSystem.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/movement/FallingFloor.h"
#include "simulation/schema/movement/MovementEvents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void FloorTile::InitializeTile(std::vector<QColor> stepColors) {
    stepColors_ = std::move(stepColors);
    // Reads stepColors_, so the list has to be moved in first.
    SetColor(0);

    // The collider's number ties the view to the simulation: the events carry it as triggerIndex,
    // and CatchUp looks it up in the match's list of tiles.
    const int collider = MapNodeView::Of(*this).Node().Collider;
    const auto onStep = [this](const auto& step) { OnStepped(step.StepCount, step.SteppedEntityRef); };
    SubscribeWhere(this, &EventOnFallingFloorTileStartDamaging::triggerIndex, collider, onStep);
    SubscribeWhere(this, &EventOnFallingFloorTileStartDestroying::triggerIndex, collider, onStep);
    SubscribeWhere(this, &EventOnFallingFloorTileDestroy::triggerIndex, collider, &FloorTile::Break);
    // Runs once the simulation is there, since the tile may be set up before any frame exists.
    WaitForSimAndInitialize(this, [this, collider](SimGame& game) { CatchUp(game.Verified(), collider); });
}

void FloorTile::SetColor(int step) {
    Object().Require<ModelRenderer>().SetTint(ColorOf(step));
}

QColor FloorTile::ColorOf(int step) const {
    // With three colours, steps 0 to 2 take their own and step 5 stays at the last. The list must
    // not be empty, which FloorController checks before it calls InitializeTile.
    return stepColors_[std::clamp(step, 0, static_cast<int>(stepColors_.size()) - 1)];
}

/// A player who joins late has missed the steps so far.
void FloorTile::CatchUp(const SimFrame& frame, int collider) {
    const auto* tiles = frame.FindSingleton<FallingFloorTileStates>();
    const std::vector<int32_t>& colliders = InitDataOf(frame).FallingFloorTilesIndexes;
    // The place in this list is the tile's index in the state arrays: with colliders 12, 15 and
    // 19, collider 15 reads entry 1. A collider that is not listed gives the list's size, and the
    // tile stays as it is.
    const size_t tile = std::ranges::find(colliders, collider) - colliders.begin();
    if (!tiles || tile == colliders.size()) return;

    stepCount_ = tiles->StepCount[tile];
    SetColor(stepCount_);
    // A tile that is already gone is just hidden, without the crumbs that Break spawns.
    Object().SetActive(!tiles->IsDestroyed.IsSet(tile));
}

void FloorTile::OnStepped(int stepCount, EntityHandle stepper) {
    // Takes the count from the event instead of adding one, so a missed or repeated event cannot
    // make the view drift.
    stepCount_ = stepCount;
    Object().Require<ModelRenderer>().GetAnimator().SetTrigger("Shake");
    Object().Require<TileAnimationController>().ChangeColor(GetPreviousColor(), GetNextColor());
    // Other players' steps still shake and recolour the tile, but make no sound here.
    if (ZovuSim::IsLocalPlayer(stepper)) AudioSystem::Play(SoundType::Pop);
}

void FloorTile::Break() {
    // On the parent, to outlast the tile.
    ParticleSystem::Spawn("TileCrumbs", Object().Position(), Object().Parent()).Tint = GetNextColor();
    Object().SetActive(false);
}

}  // namespace zovu::client
