/*
 * Plays the Steal mode as a loop of plans and errands. On each tick the script books its cash and
 * then does one thing: fight, carry on with the first errand, or, with no errand and no command
 * left, make a new plan. An errand is a walk to an entity or place, with an optional command on
 * arrival, and errands run strictly in order. JoinData has to come before Play, since it fills the
 * wallet that the plans spend from.
 */
#include "simulation/headless/steal/StealScript.h"

#include <span>

#include "simulation/headless/steal/StealRoutes.h"
#include "simulation/match/Characters.h"
#include "simulation/schema/combat/Collectibles.h"
#include "simulation/schema/steal/StealCommands.h"
#include "simulation/schema/steal/StealLuckyBlockConfig.h"
#include "simulation/schema/steal/StealRebirthConfig.h"
#include "simulation/steal/StealMode.h"
#include "simulation/steal/bases/StealBaseHelper.h"
#include "simulation/steal/bases/StealBaseSlotHelper.h"
#include "simulation/steal/items/StealPrices.h"
#include "simulation/steal/items/StealSlotItemHelper.h"
#include "simulation/steal/players/StealPlayerHelper.h"

namespace zovu::simulation {

namespace {

using StealSlotItemHelper::EntryOf;

constexpr Fixed64 kItemReach = 2;
constexpr Fixed64 kFightRange = 25;

/// A wall clock in ticks of 100 ns, on which the match began at one hour.
int64_t ClockOf(const SimFrame& frame) {
    // Multiplying before dividing keeps the parts of a second. Frame 0 gives 36,000,000,000 and a
    // second later it is 36,010,000,000. As it rests on the frame number, a replayed match gets
    // the same times.
    return (int64_t{3600} * kTicksPerSecond + frame.Number()) * 10'000'000 / kTicksPerSecond;
}

std::span<const StealSlotData> GroundSlotsOf(const SimFrame& frame, const StealBaseComponent& base) {
    const auto slots = frame.Resolve(base.Slots);
    // Cut to one floor because the routes work at ground level; a base with fewer slots gives them
    // all. The span owns nothing, so use it within the tick.
    return {slots.begin(), static_cast<size_t>(std::min(slots.Count(), StealBaseHelper::kSlotsPerFloor))};
}

bool IsStanding(const SimFrame& frame, EntityHandle item) {
    const auto* state = frame.Find<StealSlotItemComponent>(item);
    // An item without the component counts as not standing, as does one still on its way.
    return state && state->State == StealSlotItemState::BaseReached;
}

// Null at the top of the ladder, which callers have to check.
const RebirthLevelData* NextLevelOf(const SimFrame& frame, uint8_t rebirthCount) {
    return StealConfigOrDefaults(frame, &StealSettings::StealRebirthConfig).GetNextLevelRebirthData(rebirthCount);
}

template <class Items>
const auto& AnyOf(const Items& items, SimRandom& random) {
    // Needs at least one item, as an empty list has no valid index.
    return items[random.Next(0, static_cast<int>(items.size()))];
}

void PutInNextSlot(RuntimePlayer& data, const std::string& key) {
    // The slot number is the count so far, so the order of the calls decides who stands where.
    data.Slots.push_back({static_cast<uint8_t>(data.Slots.size()), key});
}

void StartAfresh(RuntimePlayer& data) {
    data.Steal_IsFirstGame = true;
    data.Cash = 500;
    PutInNextSlot(data, "TortosiniWatermelini");
}

/// With spares of the memes that the rebirth needs, and a lucky block whose countdown is running.
void StartNearRebirth(const SimFrame& frame, SimRandom& random, RuntimePlayer& data) {
    data.RebirthCount = static_cast<uint8_t>(random.Next(0, 3));
    data.IsPurchasedAdditionalSlot = random.Next(0, 2) == 0;
    if (const auto& blocks = StealConfigOrDefaults(frame, &StealSettings::LuckyBlockConfig).LuckyBlocks;
        !blocks.empty()) {
        PutInNextSlot(data, blocks.front().Key);
        // The 0 matches the slot that the block has just taken, which holds only while it is put
        // in before the memes. The start lies just before the present, so it is not zero.
        data.LuckyBlocksData = {{0, ClockOf(frame) - 1}};
    }
    const RebirthLevelData* next = NextLevelOf(frame, data.RebirthCount);
    if (!next) return;
    // Four fifths of the price, so that some has to be earned first: 1000 gives 800.
    data.Cash = next->requirements.cashRequirement * 4 / 5;
    for (const std::string& key : next->requirements.memeRequirements) {
        // With three copies none is the last one, so WorthOf gives them their plain income and
        // TryTradeUp may sell the spares.
        for (int copy = 0; copy < 3; ++copy) PutInNextSlot(data, key);
    }
}

/// At the top of the ladder, with the bought slot as well.
void StartWithFullBase(const SimFrame& frame, SimRandom& random, RuntimePlayer& data) {
    while (NextLevelOf(frame, data.RebirthCount)) ++data.RebirthCount;
    data.IsPurchasedAdditionalSlot = true;
    const StealSettings& settings = InitDataOf(frame).StealSettings;
    // The extra one is the bought slot. Memes are drawn independently, so the same one can fill
    // several slots.
    const int slotCount = frame.Asset(settings.StealRebirthConfig).GetUnlockedButtons(data.RebirthCount) + 1;
    for (int slot = 0; slot < slotCount; ++slot)
        PutInNextSlot(data, AnyOf(frame.Asset(settings.PlunderpopSpawnConfig).Memes, random).Key);
}

}  // namespace

/// What the script looks at on one tick.
struct StealScript::Turn {
    // Frame, Hands and Base are references, so a Turn must not outlive the call to Play that
    // builds it. Errands therefore capture handles and never the Turn.
    const SimFrame& Frame;
    EntityHandle Character;
    PlayerHands& Hands;
    EntityHandle BaseEntity;
    const StealBaseComponent& Base;
    const RebirthLevelData* NextLevel;

    int CountOwned(const std::string& key) const {
        // Looks at every floor, and counts an item as soon as its slot refers to it, standing or
        // not.
        return static_cast<int>(std::ranges::count_if(Frame.Resolve(Base.Slots), [&](const StealSlotData& slot) {
            return slot.ItemRef && EntryOf(Frame, slot.ItemRef)->Key == key;
        }));
    }

    /// Its income; but a lucky block, and the one copy of a meme that the next rebirth needs, are beyond price.
    int64_t WorthOf(EntityHandle item, bool isOwn) const {
        const Plunderpop& entry = *EntryOf(Frame, item);
        const bool isRequired =
            NextLevel && std::ranges::count(NextLevel->requirements.memeRequirements, entry.Key) > 0;
        // For a required meme, a foreign copy is priceless while none is owned, and an own copy
        // while it is the only one. With two owned, each is back to its income and one may go.
        const bool isPriceless =
            entry.ItemType == StealSlotItemType::LuckyBlock || (isRequired && CountOwned(entry.Key) == (isOwn ? 1 : 0));
        return isPriceless ? INT64_MAX : entry.CoinsPerSecond;
    }

    /// The standing item that the player would miss least, or none.
    EntityHandle WorstItem() const {
        EntityHandle worst;
        for (const StealSlotData& slot : GroundSlotsOf(Frame, Base)) {
            // The strict comparison keeps the first of equals. If all are priceless, one of them
            // is still returned, and the price test in TryTradeUp then refuses the sale.
            if (IsStanding(Frame, slot.ItemRef) && (!worst || WorthOf(slot.ItemRef, true) < WorthOf(worst, true)))
                worst = slot.ItemRef;
        }
        return worst;
    }

    bool HasRoom() const { return StealBaseSlotHelper::HasFreeSlot(Frame, BaseEntity); }
};

RuntimePlayer StealScript::JoinData(const SimFrame& frame) {
    RuntimePlayer data = PlayerScript::JoinData(frame);
    switch (save_) {
        case StealSave::FirstGame: StartAfresh(data); break;
        case StealSave::NearRebirth: StartNearRebirth(frame, random_, data); break;
        case StealSave::FullBase: StartWithFullBase(frame, random_, data); break;
    }
    // Both start at the saved cash, so the first report goes out only when the balance has
    // changed.
    reportedCash_ = data.Cash;
    wallet_ = StealWallet(data.Cash);
    return data;
}

void StealScript::Play(const SimFrame& frame, EntityHandle character, PlayerHands& hands) {
    const EntityHandle base = StealPlayerHelper::OwnedBase(frame, character);
    if (!base) return;
    const Turn turn{frame,
                    character,
                    hands,
                    base,
                    frame.Get<StealBaseComponent>(base),
                    NextLevelOf(frame, StealPlayerHelper::RebirthCountOf(frame, character))};

    // Booked before the branches below, so income also counts during fights and errands.
    wallet_.Book(frame, character);
    // The exchange stores the new balance and yields the old one, so an unchanged balance sends
    // nothing.
    if (std::exchange(reportedCash_, wallet_.Cash()) != wallet_.Cash())
        hands.Send(CommandCashChanged{.PlayerRef = player_, .Cash = wallet_.Cash()});

    // The foe can vanish during the fight, so its existence is tested on each tick.
    if (ticksToFight_ > 0 && frame.Exists(foe_)) {
        --ticksToFight_;
        brawler_.Fight(frame, character, foe_, hands, random_);
    } else if (!errands_.empty()) {
        RunErrand(turn);
    } else if (!hands.IsSending()) {
        // Waiting for an empty queue keeps a plan from being made while an earlier command is
        // still to go out. A cash report queued above also puts planning off by a tick.
        Plan(turn);
    }
}

void StealScript::RunErrand(const Turn& turn) {
    Errand& errand = errands_.front();
    const auto* target = turn.Frame.Find<EntityTransform>(errand.Entity);
    // Running out of time or losing the entity drops the whole queue, because later errands build
    // on earlier ones: a purchase may need the slot that a sale was to free. An errand without an
    // entity goes by its Place and has only the time limit.
    if (--errand.TicksLeft < 0 || (errand.Entity && !target)) return errands_.clear();

    const FixedVector3& position = turn.Frame.Get<EntityTransform>(turn.Character).Position;
    const FixedVector3& goal = target ? target->Position : errand.Place;
    if ((goal - position).Horizontal().Length() > errand.Reach) {
        turn.Hands.Move(NextWaypoint(turn.Frame, position, goal) - position);
        turn.Hands.HoldSprint();
    } else if (--errand.TicksToStay < 0) {
        // The stay is counted only within reach, so a stay of 0 ends on the first tick there. The
        // callback runs before the pop, which destroys it along with the errand.
        if (errand.OnArrival) errand.OnArrival(turn.Hands);
        errands_.pop_front();
    }
}

void StealScript::Plan(const Turn& turn) {
    // A raid ends with loot in hand, and the next plan lands here. Bringing it home comes before
    // everything else, and also resumes if the walk timed out.
    if (StealPlayerHelper::CarriedItem(turn.Frame, turn.Character))
        return errands_.push_back({.Entity = turn.Base.TriggerRef});
    if (TryRebirth(turn) || TryOpenLuckyBlock(turn)) return;

    // One roll from 0 to 99 sets the odds: 2 in 100 to shop, 4 for a weapon, 8 for a fight, 21 for
    // a raid, and else trade or a round at home. A failed try falls through to the next test: a
    // roll of 4 with no affordable weapon looks for a fight, and a roll of 20 with no raid tries
    // to trade up.
    const int whim = random_.Next(0, 100);
    if (whim < 2) return Shop(turn);
    if (whim < 6 && TryBuyWeapon(turn)) return;
    if (whim < 14) {
        foe_ = ClosestOtherPlayer(turn.Frame, turn.Character, kFightRange);
        // With nobody in range the count is 0, and the next tick plans again.
        ticksToFight_ = foe_ ? 5 * kTicksPerSecond : 0;
        return;
    }
    if (whim < 35 && TryRaid(turn)) return;
    if (!TryTradeUp(turn)) PlanHomeRound(turn);
}

bool StealScript::TryRebirth(const Turn& turn) {
    if (!turn.NextLevel) return false;
    const RebirthRequirements& needs = turn.NextLevel->requirements;
    const bool hasMemes = std::ranges::all_of(needs.memeRequirements,
                                              [&turn](const std::string& key) { return turn.CountOwned(key) > 0; });
    // One copy of each meme is enough here, which is why WorthOf guards the last one.
    if (!hasMemes || wallet_.Cash() < needs.cashRequirement) return false;
    turn.Hands.Send(CommandRebirth{.PlayerRef = player_, .Balance = wallet_.Cash()});
    return true;
}

bool StealScript::TryOpenLuckyBlock(const Turn& turn) {
    // Covers all floors, as opening takes a command and no walk. The first block that can be acted
    // on ends the search, so later ones wait for another plan.
    for (const StealSlotData& slot : turn.Frame.Resolve(turn.Base.Slots)) {
        const auto* block = turn.Frame.Find<StealLuckyBlockComponent>(slot.ItemRef);
        if (!block || block->State == LuckyBlockState::OpeningTime || !IsStanding(turn.Frame, slot.ItemRef)) continue;
        // A block in state None that already has a start time is continued from it; the others are
        // sent the present time as their start.
        if (block->State == LuckyBlockState::None && block->StartOpenTime != 0) {
            turn.Hands.Send(
                CommandContinueOpeningLuckyBlock{.LuckyBlockRef = slot.ItemRef, .CurrentTime = ClockOf(turn.Frame)});
        } else {
            turn.Hands.Send(CommandOpenLuckyBlock{
                .PlayerRef = player_, .LuckyBlockRef = slot.ItemRef, .StartOpenTime = ClockOf(turn.Frame)});
        }
        return true;
    }
    return false;
}

/// Buys the best item that it can afford. In a full base it first sells its worst, for one worth twice as much.
bool StealScript::TryTradeUp(const Turn& turn) {
    // A null handle means that nothing has to be sold. A full base with nothing standing on the
    // ground floor cannot trade at all.
    const EntityHandle toSell = turn.HasRoom() ? EntityHandle{} : turn.WorstItem();
    if (!toSell && !turn.HasRoom()) return false;

    EntityHandle best;
    for (const auto [item, state, walk, place] :
         turn.Frame.Each<StealSlotItemComponent, StealItemMoveComponent, StealItemOwnerComponent>()) {
        // Takes only items that are still moving, belong to someone else or nobody, and cost no
        // more than the cash at hand. The proceeds of a coming sale are not counted.
        if (!walk.IsMoving || place.Owner == turn.Character ||
            PlunderpopDataHelper::GetItemCost(turn.Frame, state) > wallet_.Cash())
            continue;
        if (!best || turn.WorthOf(item, false) > turn.WorthOf(best, false)) best = item;
    }
    // Halving the one side avoids the overflow that doubling would bring when a worth is
    // INT64_MAX. An item of 100 replaces one of 40, since 50 is more, but not one of 50.
    if (!best || (toSell && turn.WorthOf(best, false) / 2 <= turn.WorthOf(toSell, true))) return false;

    if (toSell) {
        // The sale is queued first because it frees the slot for the purchase. If the item is gone
        // before the player gets there, the purchase is dropped too.
        errands_.push_back({.Entity = toSell, .Reach = kItemReach, .OnArrival = [this, toSell](PlayerHands& hands) {
                                hands.Send(CommandSellMeme{.PlayerRef = player_, .MemeRef = toSell});
                            }});
    }
    errands_.push_back({.Entity = best, .Reach = kItemReach, .OnArrival = [this, best](PlayerHands& hands) {
                            hands.Send(
                                CommandBuyMeme{.PlayerRef = player_, .MemeRef = best, .Balance = wallet_.Cash()});
                        }});
    return true;
}

/// Goes for any item of another base, and now and then pays to have its lasers switched off.
bool StealScript::TryRaid(const Turn& turn) {
    const EntityHandle victim =
        StealPlayerHelper::OwnedBase(turn.Frame, CharacterOf(turn.Frame, AnyOf(kPlayerSlots, random_)));
    // The drawn slot may have no base or be the player's own, and loot needs a free slot to go to;
    // in each case the plan falls back to trading.
    if (!victim || victim == turn.BaseEntity || !turn.HasRoom()) return false;
    const auto& base = turn.Frame.Get<StealBaseComponent>(victim);
    const EntityHandle loot = AnyOf(GroundSlotsOf(turn.Frame, base), random_).ItemRef;
    const bool isLocked = base.Blocking.BlockTimer > 0;
    // The drawn slot can be empty or its item still on the way. For a locked base a coin toss
    // decides between giving up and paying.
    if (!IsStanding(turn.Frame, loot) || (isLocked && random_.Next(0, 2) == 0)) return false;

    if (isLocked) {
        // The lock is dealt with at the door before the walk to the loot.
        errands_.push_back(
            {.Entity = base.TriggerRef, .Reach = kItemReach, .OnArrival = [this, victim](PlayerHands& hands) {
                 hands.Send(CommandUnblockBase{.PlayerRef = player_, .BaseRef = victim});
             }});
    }
    errands_.push_back({.Entity = loot, .Reach = kItemReach, .OnArrival = [this, loot](PlayerHands& hands) {
                            hands.Send(CommandPlunderpop{.PlayerRef = player_, .MemeRef = loot});
                        }});
    return true;
}

bool StealScript::TryBuyWeapon(const Turn& turn) {
    std::vector<EntityHandle> affordable;
    for (const auto [pedestal, collectible] : turn.Frame.Each<Collectible>()) {
        // Less than a quarter of the cash, so with 1000 a price of 249 passes and 250 does not.
        if (turn.Frame.Asset(collectible.Config).CashCost < wallet_.Cash() / 4) affordable.push_back(pedestal);
    }
    if (affordable.empty()) return false;
    // No command is sent; the errand just keeps the player at the pedestal for two seconds.
    errands_.push_back({.Entity = AnyOf(affordable, random_), .TicksToStay = 2 * kTicksPerSecond});
    return true;
}

void StealScript::PlanHomeRound(const Turn& turn) {
    errands_.push_back({.Entity = turn.Base.SpawnPoint});
    // The slots alternate between the two walls: go down one of them and come back along the other.
    const auto slots = GroundSlotsOf(turn.Frame, turn.Base);
    // Empty slots are passed over. The goal is the spot of the slot's coin trigger on the map, so
    // this errand has a Place and no entity.
    const auto claim = [&](int index) {
        if (slots[index].ItemRef)
            errands_.push_back(
                {.Place = turn.Frame.Map().Colliders.at(slots[index].CoinsTriggerColliderIndex).Pose.Position});
    };
    const int count = static_cast<int>(slots.size());
    for (int index = 0; index < count; index += 2) claim(index);
    // With no block running, one round in three visits the block trigger at the turn between the
    // two walls.
    if (turn.Base.Blocking.BlockTimer <= 0 && random_.Next(0, 3) == 0)
        errands_.push_back({.Entity = turn.Frame.Resolve(turn.Base.Blocking.BlockTriggerRefs)[0]});
    // Starts at the highest odd index: with 5 slots that is 3, so the round goes 0, 2, 4, 3, 1.
    // With 0 or 1 slots it is -1 and the loop does not run.
    for (int index = count / 2 * 2 - 1; index > 0; index -= 2) claim(index);
}

/// These are paid for with gems, of which a new player has none.
void StealScript::Shop(const Turn& turn) {
    if (save_ == StealSave::FirstGame) return;
    const auto& blocks = StealConfigOrDefaults(turn.Frame, &StealSettings::LuckyBlockConfig).LuckyBlocks;
    // A block needs a free slot, so a full base asks for another slot instead.
    if (turn.HasRoom() && !blocks.empty()) {
        turn.Hands.Send(CommandBuyLuckyBlock{.PlayerRef = player_, .LuckyBlockKey = AnyOf(blocks, random_).Key});
    } else {
        turn.Hands.Send(CommandBuySlot{.PlayerRef = player_});
    }
    // The second command leaves a tick after the first, and Play makes no new plan until it has
    // gone.
    turn.Hands.Send(CommandBuyServerLuck{.PlayerRef = player_});
}

}  // namespace zovu::simulation
