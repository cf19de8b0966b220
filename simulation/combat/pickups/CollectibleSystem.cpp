/*
 * Fills the spawn points once at init, then runs each pickup as a small state machine. Entering
 * the trigger checks the conditions and reserves the pickup for one character, the tick update
 * counts down while the reservation lasts, and leaving, vanishing or finishing releases it.
 * TargetCharacter and TimerToCollect hold the whole state and are reset together.
 */
#include "simulation/combat/pickups/CollectibleSystem.h"

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/frame/EntityTransform2D.h"
#include "simulation/combat/weapons/Weapons.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/steal/StealPlayerComponents.h"

namespace zovu::simulation {
namespace {

// The first failed check decides the error, so a character short of both rebirths and cash hears
// about the rebirths.
std::optional<CollectiblePickupError> Refusal(const SimFrame& frame, const CollectibleConfig& config,
                                              EntityHandle character) {
    const auto& progress = frame.Get<StealPlayerProgressionComponent>(character);
    if (progress.RebirthCount < config.RebirthRequired) return CollectiblePickupError::NotEnoughRebirth;
    if (progress.Cash < config.CashCost) return CollectiblePickupError::NotEnoughCash;

    // Gives null for configs without a limit, which skips the quantity check.
    const auto* limited = dynamic_cast<const LimitedQuantityWeaponCollectibleConfig*>(&config);
    if (limited && !limited->CanCollectWeapon(frame, character))
        return CollectiblePickupError::MaximumQuantityPurchased;
    return std::nullopt;
}

// Restores the full time as well, so the next collector can't profit from a countdown that was
// broken off.
void Release(const SimFrame& frame, Collectible& pickup) {
    pickup.TargetCharacter = {};
    pickup.TimerToCollect = frame.Asset(pickup.Config).TimeToCollect;
}

}  // namespace

void CollectibleSpawnSystem::OnInit(SimFrame& frame) {
    for (auto [entity, place, point] : frame.Each<EntityTransform2D, CollectibleSpawnPoint>()) {
        const auto* config = frame.FindAsset(point.Config);
        // An empty list must be skipped before the draw, as no index into it is valid.
        if (!config || config->Collectibles.empty()) {
            frame.Log().Error("Collectible spawn point {} has nothing to choose from", entity);
            continue;
        }
        const auto& candidates = config->Collectibles;
        const auto* drawn = frame.FindAsset(candidates[frame.Random().Next(0, static_cast<int>(candidates.size()))]);
        if (!drawn) continue;

        const EntityHandle pickup = frame.Create(drawn->CollectiblePrototype);
        // The position goes into both transforms. The 2D one is added here, while the 3D one has
        // to come with the prototype.
        frame.Add<EntityTransform2D>(pickup).Position = place.Position;
        frame.Get<EntityTransform>(pickup).Position = FixedVector3::FromXZ(place.Position);
    }
}

void CollectibleSystem::TriggerEnter(SimFrame& frame, const TriggerContact& contact) {
    auto* pickup = frame.Find<Collectible>(contact.Trigger);
    // One collector at a time: a second character that enters is ignored without an error event.
    if (!pickup || pickup->TargetCharacter || !frame.Has<StealPlayerProgressionComponent>(contact.Other)) return;

    if (const std::optional<CollectiblePickupError> error =
            Refusal(frame, frame.Asset(pickup->Config), contact.Other)) {
        frame.Raise(EventOnCollectiblePickupError{contact.Other, contact.Trigger, *error});
    } else {
        pickup->TargetCharacter = contact.Other;
    }
}

void CollectibleSystem::TriggerExit(SimFrame& frame, const TriggerContact& contact) {
    auto* pickup = frame.Find<Collectible>(contact.Trigger);
    // A bystander who leaves must not cancel the collector's countdown.
    if (pickup && pickup->TargetCharacter == contact.Other) Release(frame, *pickup);
}

void CollectibleSystem::UpdateEntity(SimFrame& frame, EntityHandle entity, Collectible& pickup) {
    const EntityHandle collector = pickup.TargetCharacter;
    if (!collector) return;
    // A handle stays set after its entity is gone, so existence needs its own test.
    if (!frame.Exists(collector)) return Release(frame, pickup);
    if (!CountDown(frame, pickup.TimerToCollect)) return;

    const CollectibleConfig& config = frame.Asset(pickup.Config);
    // Asked again because the answer may have changed during the countdown. The cash and rebirth
    // checks are not repeated.
    if (config.HasRewardFor(frame, collector)) {
        frame.Raise(EventCollectItem{collector, entity, pickup.Config});
        config.OnCollect(frame, collector);
    }
    // The pickup stays in place. A character still standing in it has to enter again to start
    // another countdown.
    Release(frame, pickup);
}

}  // namespace zovu::simulation
