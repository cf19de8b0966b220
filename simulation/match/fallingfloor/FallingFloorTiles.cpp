/*
 * Runs the tiles that wear out under characters' steps. StepOnTile counts a step and starts the
 * tile's timer, FallingFloorSystem advances the running timers on each update, and
 * FallingFloorTileSystem turns the resulting signals into events and disables a destroyed tile's
 * collider. They share the FallingFloorTileStates singleton. Two indexes are in use: a collider's
 * index in the map, and the tile's position in FallingFloorTilesIndexes, by which the states are
 * stored.
 */
#include "simulation/match/fallingfloor/FallingFloorTiles.h"

#include "platform/lockstep/frame/SimFrame.h"
#include "platform/lockstep/physics/mover/CharacterMover.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/movement/FallingFloor.h"
#include "simulation/schema/movement/MovementEvents.h"

namespace zovu::simulation {
namespace {

constexpr Fixed64 kHardLandingSpeed = 15;
constexpr Fixed64 kDampedFallSpeed = 1;

const FallingFloorTileConfig& ConfigOf(const SimFrame& frame, const StaticCollider& collider) {
    const auto* config = dynamic_cast<const FallingFloorTileConfig*>(frame.FindAsset(collider.Asset));
    if (!config) throw SimError(fmt::format("The tile '{}' has no FallingFloorTileConfig", collider.Name));
    return *config;
}

// Relies on the singleton being there, which holds for signals sent from this code, since their
// senders have it in hand.
int32_t StepCountOf(const SimFrame& frame, int32_t tile) {
    return frame.FindSingleton<FallingFloorTileStates>()->StepCount.at(tile);
}

void AdvanceTile(SimFrame& frame, FallingFloorTileStates& tiles, int32_t tile, int32_t colliderIndex) {
    const FallingFloorTileConfig& config = ConfigOf(frame, frame.Map().Colliders[colliderIndex]);
    Fixed64& timer = tiles.Timers[tile];
    timer += frame.DeltaTime();

    // Tested before the damage case, so a worn-out tile whose two durations have both passed is
    // destroyed. Its IsOnTimer bit stays set, and so later steps on it aren't counted.
    if (tiles.StepCount[tile] >= config.MaxSteps && timer >= config.DestroyDuration) {
        tiles.IsDestroyed.Set(tile);
        frame.Signal<OnFallingFloorTileDestroySignal>(colliderIndex);
    } else if (timer >= config.DamageDuration) {
        // Lets the next step count again. The timer must go back to 0 here, because StepOnTile
        // doesn't reset it.
        tiles.IsOnTimer.Clear(tile);
        timer = 0;
        frame.Signal<OnFallingFloorTileDamageSignal>(colliderIndex, tile);
    }
}

}  // namespace

bool StepOnTile(SimFrame& frame, EntityHandle character, const StaticCollider& collider) {
    Fixed64& verticalSpeed = frame.Get<CharacterMover>(character).Velocity.Y;
    // Applies to any collider passed in, listed as a tile or not. A fall at -20 is cut to -1,
    // while one at exactly -15 is left alone.
    if (verticalSpeed < -kHardLandingSpeed) verticalSpeed = -kDampedFallSpeed;

    auto* tiles = frame.FindSingleton<FallingFloorTileStates>();
    const std::vector<int32_t>& colliders = InitDataOf(frame).FallingFloorTilesIndexes;
    // The binary search needs the list in ascending order. With colliders 4, 9 and 12, collider 9
    // is tile 1; collider 10 lands on 12, which doesn't match, so it is no tile.
    const auto listed = std::ranges::lower_bound(colliders, collider.Index);
    if (!tiles || listed == colliders.end() || *listed != collider.Index) return false;

    const auto tile = static_cast<int32_t>(listed - colliders.begin());
    if (tiles->IsOnTimer.IsSet(tile)) return true;
    tiles->IsOnTimer.Set(tile);
    // Counts before it signals, so the events carry a number that includes this step. With
    // MaxSteps 3, steps 1 and 2 start damage and step 3 starts destruction.
    if (++tiles->StepCount[tile] < ConfigOf(frame, collider).MaxSteps) {
        frame.Signal<OnFallingFloorTileStartDamagingSignal>(collider.Index, tile, character);
    } else {
        frame.Signal<OnFallingFloorTileStartDestroyingSignal>(collider.Index, tile, character);
    }
    return true;
}

void FallingFloorSystem::OnInit(SimFrame& frame) {
    if (InitDataOf(frame).FallingFloorTilesIndexes.empty()) return frame.DisableSystem(*this);
    // Created only for a map with tiles; StepOnTile and Update both check for it.
    frame.GetOrAddSingleton<FallingFloorTileStates>();
}

void FallingFloorSystem::Update(SimFrame& frame) {
    auto* tiles = frame.FindSingleton<FallingFloorTileStates>();
    if (!tiles) return frame.DisableSystem(*this);

    const std::vector<int32_t>& colliders = InitDataOf(frame).FallingFloorTilesIndexes;
    for (int32_t tile = 0; tile < std::ssize(colliders); ++tile) {
        if (tiles->IsOnTimer.IsSet(tile) && !tiles->IsDestroyed.IsSet(tile))
            AdvanceTile(frame, *tiles, tile, colliders[tile]);
    }
}

void FallingFloorTileSystem::OnFallingFloorTileStartDamaging(SimFrame& frame, int32_t colliderIndex, int32_t arrayIndex,
                                                             EntityHandle steppedEntityRef) {
    frame.Raise(EventOnFallingFloorTileStartDamaging{colliderIndex, StepCountOf(frame, arrayIndex), steppedEntityRef});
}

void FallingFloorTileSystem::OnFallingFloorTileDamage(SimFrame& frame, int32_t colliderIndex, int32_t arrayIndex) {
    frame.Raise(EventOnFallingFloorTileDamage{colliderIndex, StepCountOf(frame, arrayIndex)});
}

void FallingFloorTileSystem::OnFallingFloorTileStartDestroying(SimFrame& frame, int32_t colliderIndex,
                                                               int32_t arrayIndex, EntityHandle steppedEntityRef) {
    frame.Raise(
        EventOnFallingFloorTileStartDestroying{colliderIndex, StepCountOf(frame, arrayIndex), steppedEntityRef});
}

void FallingFloorTileSystem::OnFallingFloorTileDestroy(SimFrame& frame, int32_t colliderIndex) {
    SetStaticColliderEnabled(frame, colliderIndex, false);
    frame.Raise(EventOnFallingFloorTileDestroy{colliderIndex});
}

}  // namespace zovu::simulation
