/*
 * Implements the helpers that the steal tests share: saves, a check of the rules between items and
 * bases, and actions that a player could take. The actions find a player's character, and through
 * it the base and the map nodes below it. Buying, selling and stealing first put the character at
 * the item and then send the command. Because everything starts from the character, a player must
 * have joined before most of these are called.
 */
#include "tests/simulation/steal/StealMatch.h"

#include "platform/lockstep/frame/EntityOrigin.h"
#include "platform/lockstep/frame/assets/SceneMap.h"
#include "simulation/match/Characters.h"
#include "simulation/steal/items/StealSlotItemHelper.h"

namespace zovu::simulation {

// Fills slots 0 to itemCount - 1 with the starter item. Marking it as a first game keeps the base
// unlocked on arrival. The slot is a byte, so itemCount must not exceed 255.
RuntimePlayer SaveWith(int itemCount, uint8_t rebirthCount) {
    RuntimePlayer save{.RebirthCount = rebirthCount, .Steal_IsFirstGame = true};
    for (uint8_t slot = 0; slot < itemCount; ++slot) save.Slots.push_back({slot, kStarter});
    return save;
}

// Returns one line for each broken rule, and nothing if all is well. It checks the link between
// slots and items from both ends, since either side could point at the other without being named
// in return, and then counts who carries each item.
std::vector<std::string> FindBrokenStealRules(const SimFrame& frame) {
    std::vector<std::string> faults;
    // An item names one slot, so this also finds an item that is in two.
    for (const auto [entity, base] : frame.Each<StealBaseComponent>()) {
        for (int index = 0; const StealSlotData& slot : frame.Resolve(base.Slots)) {
            const auto* place = frame.Find<StealItemOwnerComponent>(slot.ItemRef);
            // The item must name this very base and slot, and its owner must be the base's owner,
            // who has to exist.
            const bool agrees = place && place->BaseRef == entity && place->SlotIndex == index && base.Owner &&
                                place->Owner == base.Owner;
            if (slot.ItemRef && !agrees)
                faults.push_back(fmt::format("Slot {} of {} wrongly names {}", index, entity, slot.ItemRef));
            ++index;
        }
    }
    for (const auto [item, state, place] : frame.Each<StealSlotItemComponent, StealItemOwnerComponent>()) {
        const auto* base = frame.Find<StealBaseComponent>(place.BaseRef);
        const bool hasSlot = base && frame.Resolve(base->Slots)[place.SlotIndex].ItemRef == item;
        // An item without an owner may lack a slot while it walks by, but one that is owned or has
        // arrived may not.
        if ((place.Owner || state.State == StealSlotItemState::BaseReached) && !hasSlot)
            faults.push_back(fmt::format("{} has no slot", item));

        int carriers = 0;
        for (const auto [character, thief] : frame.Each<StealPlayerComponent>())
            carriers += thief.StolenItemRef == item;
        // Exactly one thief while an item is being stolen, and none in any other state.
        if (carriers != (state.State == StealSlotItemState::IsStealing ? 1 : 0))
            faults.push_back(fmt::format("{} has {} carriers", item, carriers));
    }
    return faults;
}

EntityHandle StealMatch::Character(PlayerSlot player) {
    return CharacterOf(Frame(), player);
}

EntityHandle StealMatch::BaseEntity(PlayerSlot player) {
    return Frame().Get<StealPlayerBaseComponent>(Character(player)).BaseRef;
}

// The path is searched below the map node of the player's own base, so the same path leads to a
// different place for each player. The first match is used.
FixedVector3 StealMatch::PlaceIn(PlayerSlot player, std::string_view path) {
    const SceneMap& map = Frame().Map();
    return map.Nodes[map.FindNodes(path, Frame().Get<EntityOrigin>(BaseEntity(player)).MapNode).at(0)].Pose.Position;
}

void StealMatch::Teleport(PlayerSlot player, FixedVector3 position) {
    PositionOf(Character(player)) = position;
    // One step lets triggers notice the character at its new place.
    Step();
}

// Steers anew in every tick, because collisions may push the character aside. The distance
// includes height, so standing below the target doesn't count as arriving. Returns false when the
// time runs out.
bool StealMatch::Walk(PlayerSlot player, FixedVector3 target, int maxSeconds) {
    for (int tick = 0; tick < maxSeconds * kTicksPerSecond; ++tick) {
        const FixedVector3 way = target - PositionOf(Character(player));
        if (way.Length() < 0.7_fx) return true;
        Hands(player).Move(way);
        Step();
    }
    return false;
}

// Puts a starter item on the path as if it had just been spawned there, ready to be bought.
EntityHandle StealMatch::Offer(FixedVector3 position) {
    const EntityHandle item =
        StealSlotItemHelper::SpawnItem(Frame(), *PlunderpopDataHelper::GetItem(Frame(), kStarter));
    StealSlotItemHelper::SetWalkingState(Frame(), item);
    PositionOf(item) = position;
    return item;
}

// Moves the player first, since a command for an item out of reach would be refused.
void StealMatch::Buy(PlayerSlot player, EntityHandle item, int64_t balance) {
    Approach(player, item);
    Command(player, CommandBuyMeme{.MemeRef = item, .Balance = balance});
}

void StealMatch::Sell(PlayerSlot player, EntityHandle item) {
    Approach(player, item);
    Command(player, CommandSellMeme{.MemeRef = item});
}

void StealMatch::Steal(PlayerSlot player, EntityHandle item) {
    Approach(player, item);
    Command(player, CommandPlunderpop{.MemeRef = item});
}

bool StealMatch::AwaitArrival(EntityHandle item) {
    // Existence is tested first, as an item that is gone has no state to read. The wait also ends
    // when the item vanishes, so the second test tells an arrival from a loss.
    return StepUntil([&] { return !Frame().Exists(item) || StateOf(item) == StealSlotItemState::BaseReached; }) &&
           Frame().Exists(item);
}

void StealMatch::Approach(PlayerSlot player, EntityHandle item) {
    // Doesn't step, unlike Teleport, so the item can't walk on before the command is sent.
    PositionOf(Character(player)) = PositionOf(item);
}

}  // namespace zovu::simulation
