/*
 * Plays out the life of a base: who gets it, what a save puts into it, how its lock, lasers,
 * stairs and claim buttons react, and what remains when its owner leaves. The tests act through
 * StealMatch, which walks or teleports characters and sends commands, and then compare the events
 * raised and the components left behind. Several commands name a wrong player or entity on
 * purpose, because what counts is who sent them.
 */
#include <set>

#include "simulation/schema/steal/StealRebirthConfig.h"
#include "simulation/steal/StealMode.h"
#include "tests/simulation/steal/StealMatch.h"

namespace zovu::simulation {
namespace {

using namespace testing;

TEST(StealBasesTest, EachPlayerStartsInABaseOfTheirOwnAndOnlyAReturningOneIsLockedIn) {
    StealMatch match;
    std::set<EntityHandle> bases;
    for (const PlayerSlot player : kPlayerSlots) {
        // Bob alone joins with the first game behind him, so the one activation event below has to
        // be his.
        const EntityHandle character = match.Join(player, {.Steal_IsFirstGame = player != kBob});
        EXPECT_EQ(match.Base(player).Owner, character);
        EXPECT_LT(Distance(match.PositionOf(character), match.PlaceIn(player, "Spawn")), 0.2_fx);
        bases.insert(match.BaseEntity(player));
    }
    // A set drops duplicates, so its size shows that no two players share a base.
    EXPECT_THAT(bases, SizeIs(kMaxPlayers));
    EXPECT_THAT(match.Events<EventOnStealBaseBlockingActivated>(),
                ElementsAre(FieldsAre(match.BaseEntity(kBob), _, kBob, false, 30, 30)));
}

TEST(StealBasesTest, SavedItemsReturnToTheSlotsThatTheOwnerHas) {
    StealMatch match;
    // The bought slot makes 10 + 1 = 11 slots, numbered 0 to 10. Slot 4 is in range but names an
    // unknown item, while 11 and 200 are out of range, so only 3 and 10 come back.
    match.Join(kAnn, {.Slots = {{3, kStarter}, {4, "NoSuchMeme"}, {10, kStarter}, {11, kStarter}, {200, kStarter}},
                      .IsPurchasedAdditionalSlot = true});

    EXPECT_THAT(match.Values(&EventOnStealBaseSlotChanged::SlotIndex), ElementsAre(3, 10));
    // The ground floor holds slots 0 to 9, which makes slot 10 the first one of Floor1.
    EXPECT_EQ(match.PositionOf(match.ItemIn(kAnn, 10)), match.PlaceIn(kAnn, "Floor1/Slot0/Stand"));
    EXPECT_THAT(match.Log, Contains(StartsWith("Slot 11 is out of range")));
    EXPECT_EQ(match.Base(kAnn).ActiveFloors, 2);
    EXPECT_THAT(match.Values(&EventOnStealBaseBlockingTriggerStateChanged::IsEnabled), ElementsAre(true, true, false));
}

TEST(StealBasesTest, TheStairsLeadUpOnlyToFloorsThatAreUnlocked) {
    for (const auto& [rebirths, floors] : {std::pair(0, 1), {1, 2}, {9, 3}}) {
        StealMatch match;
        match.Join(kAnn, SaveWith(0, rebirths));
        const auto climbTo = [&match](int floor) {
            const auto onTop = [&](const char* node) {
                return match.PlaceIn(kAnn, fmt::format("Floor{}/{}", floor, node));
            };
            // The foot of the stairs lies 5.75 below the lower landing.
            const FixedVector3 foot = onTop("Storey/Landing0") - FixedVector3{0, 5.75_fx, 0};
            const FixedVector3 head = onTop("Storey/Landing1");
            // A flat vector of length 3 that points from the lock towards the spawn, so that
            // adding it leads from the stairs into the room.
            const FixedVector3 intoTheRoom =
                (match.PlaceIn(kAnn, "Spawn") - onTop("Lock")).Horizontal().Normalized() * 3;
            // The route starts in the room, so the stairs are entered from the front, and it ends
            // inside the room above. A locked floor makes one of the walks time out.
            return match.Walk(kAnn, foot + intoTheRoom) && match.Walk(kAnn, foot) && match.Walk(kAnn, head) &&
                   match.Walk(kAnn, head + intoTheRoom);
        };
        // Players spawn on the first floor. Floor nodes count from 0, so climbTo(1) leads to the
        // second floor and raises reached to 2.
        int reached = 1;
        while (reached < 3 && climbTo(reached)) ++reached;
        EXPECT_EQ(reached, floors);
    }
}

TEST(StealBasesTest, AClaimButtonAnswersItsOwnerOncePerStep) {
    StealMatch match;
    match.Join(kAnn, SaveWith(3));
    match.Join(kBob, SaveWith(3));
    // Bob stands on a button that isn't his, and Ann first steps on slot 5, which is empty.
    // Neither may raise an event.
    match.Teleport(kBob, match.PlaceIn(kAnn, "Floor0/Slot1/Claim"));
    match.Teleport(kAnn, match.PlaceIn(kAnn, "Floor0/Slot5/Claim"));
    match.Teleport(kAnn, match.PlaceIn(kAnn, "Floor0/Slot2/Claim"));
    // Ann stays on the button for 30 more ticks, and the single event shows that standing still
    // doesn't claim again.
    match.Step(30);
    EXPECT_THAT(match.Events<EventOnPlunderpopCoinsClaimRequested>(),
                ElementsAre(FieldsAre(kAnn, match.ItemIn(kAnn, 2), match.BaseEntity(kAnn), 2)));
}

TEST(StealBasesTest, ALeaverTakesEverythingAlongAndLeavesAFreshBase) {
    StealMatch match;
    RuntimePlayer save = SaveWith(11, 1);
    save.IsPurchasedAdditionalSlot = true;
    save.Steal_IsFirstGame = false;
    match.Join(kAnn, save);
    const std::array items{match.ItemIn(kAnn, 0), match.ItemIn(kAnn, 10), match.Offer()};
    // This item is still walking to the base when Ann leaves, unlike the two that already have a
    // slot.
    match.Buy(kAnn, items.back());
    match.Command(kAnn, CommandForceBlockBase{.IsForceBlocked = true});
    // Taken before Ann leaves, since her base is found through her character.
    const StealBaseComponent& base = match.Base(kAnn);

    match.Leave(kAnn);
    EXPECT_THAT(std::tuple(base.Owner, base.SlotCount, base.ActiveFloors), FieldsAre(EntityHandle{}, 10, 1));
    EXPECT_THAT(base.Blocking, FieldsAre(false, _, _, 0, 0));
    for (const auto [laser, state] : match.Frame().Each<StealBlockingLaserComponent>()) EXPECT_FALSE(state.IsEnabled);
    EXPECT_FALSE(match.Frame().Exists(items[0]) || match.Frame().Exists(items[1]));
    // Waits for the walking item to vanish on its way; the next line tells that apart from a wait
    // that merely ran out of time.
    EXPECT_FALSE(match.AwaitArrival(items[2]));
    EXPECT_FALSE(match.Frame().Exists(items[2]));
}

TEST(StealBasesTest, ACharacterThatOutlastsItsPlayerHasNoSayInItsOldBase) {
    StealMatch match;
    match.Join(kAnn, SaveWith(0));
    const EntityHandle oldBase = match.BaseEntity(kAnn);
    const EntityHandle landlord = match.Frame().Create();
    for (auto [entity, base] : match.Frame().Each<StealBaseComponent>()) {
        if (!base.Owner) base.Owner = landlord;
    }

    // Bob takes over Ann's base, and she is back before her character has gone.
    match.Leave(kAnn);
    match.Join(kBob, SaveWith(1));
    ASSERT_EQ(match.BaseEntity(kBob), oldBase);
    match.Connect(kAnn);
    // Ann's old character still exists at this point. Her purchase must not land in Bob's slot 1,
    // and her second leaving must not clear his ownership.
    match.Command(kAnn, CommandBuyLuckyBlock{.LuckyBlockKey = "LuckyBlockGold"});
    match.Leave(kAnn);
    EXPECT_EQ(match.Base(kBob).Owner, match.Character(kBob));
    EXPECT_TRUE(match.ItemIn(kBob, 0));
    EXPECT_FALSE(match.ItemIn(kBob, 1));
}

TEST(StealBasesTest, LasersStopEveryoneButTheOwnerUntilTheLockRunsOut) {
    StealMatch match;
    match.Join(kAnn, SaveWith(0, 1));
    match.Join(kBob, SaveWith(0));
    // The spot of Delivery, but at the height of Porch.
    const FixedVector3 porch =
        match.PlaceIn(kAnn, "Porch") + (match.PlaceIn(kAnn, "Delivery") - match.PlaceIn(kAnn, "Porch")).Horizontal();
    const FixedVector3 hall = match.PlaceIn(kAnn, "Spawn");
    ASSERT_TRUE(match.Walk(kAnn, match.PlaceIn(kAnn, "Floor0/Lock")));

    // Ann joined with one rebirth, so level 1 sets the time.
    const Fixed64 duration = FindStealConfig(match.Frame(), &StealSettings::StealRebirthConfig)->GetBlockTimer(1);
    EXPECT_THAT(match.Events<EventOnStealBaseBlockingActivated>(),
                ElementsAre(FieldsAre(_, _, kAnn, true, duration, duration)));
    // One rebirth opens two of the three floors, and the four lasers that switch on belong to
    // those.
    EXPECT_THAT(match.Values(&EventOnStealBaseBlockingLaserStateChanged::IsEnabled),
                ElementsAre(true, true, true, true, false, false));
    EXPECT_TRUE(match.Walk(kAnn, porch));
    match.Teleport(kBob, porch);
    // This walk is meant to fail, so it gets only two seconds.
    EXPECT_FALSE(match.Walk(kBob, hall, 2));
    match.Teleport(kAnn, match.PlaceIn(kAnn, "Floor0/Lock"));
    EXPECT_THAT(match.Values(&EventOnStealBaseBlockingFailed::Error),
                ElementsAre(StealBaseBlockingError::AlreadyBlocked));

    // Only the owner pauses the countdown.
    Fixed64& timer = match.Base(kAnn).Blocking.BlockTimer = 0.1_fx;
    match.Command(kAnn, CommandForceBlockBase{.IsForceBlocked = true});
    // Bob names Ann as the player, but he is the sender and not the owner, so the pause stays.
    match.Command(kBob, CommandForceBlockBase{.PlayerRef = kAnn, .IsForceBlocked = false});
    match.Step(20);
    EXPECT_EQ(timer, 0.1_fx);
    match.Command(kAnn, CommandForceBlockBase{.IsForceBlocked = false});
    // With the pause lifted, the last 0.1 runs out and the lasers let Bob in.
    EXPECT_TRUE(match.Walk(kBob, hall));
    EXPECT_EQ(match.Count<EventOnStealBaseBlockingDeactivated>(), 1);
}

TEST(StealBasesTest, ForcingABaseOpenChargesTheSenderAndKeepsItOpenForAWhile) {
    StealMatch match;
    // SaveWith would mark this as a first game, which starts unlocked, and there would be no lock
    // to force open.
    match.Join(kAnn, {});
    match.Join(kBob, SaveWith(0));
    const CommandUnblockBase forged{.PlayerRef = kCat, .BaseRef = match.BaseEntity(kAnn)};
    // A character isn't a base, so this command raises neither a success nor a failure.
    match.Command(kBob, CommandUnblockBase{.BaseRef = match.Character(kAnn)});
    match.Command(kBob, forged);
    EXPECT_THAT(match.Events<EventOnStealBaseForceBlockingDeactivateSuccess>(),
                ElementsAre(FieldsAre(forged.BaseRef, kBob, 10)));

    // Sent again while the base is held open, which fails with NotEnded. Ann can't lock it either
    // until that time is over.
    match.Command(kBob, forged);
    match.Teleport(kAnn, match.PlaceIn(kAnn, "Floor0/Lock"));
    EXPECT_THAT(match.Values(&EventOnStealBaseBlockingFailed::Error),
                ElementsAre(StealBaseBlockingError::ForceUnblocked));

    // Eleven seconds outlast the ten that the base is held open. After that it is simply unlocked,
    // so the last attempt fails with AlreadyUnblocked.
    match.Step(11 * kTicksPerSecond);
    match.Command(kBob, forged);
    EXPECT_THAT(match.Values(&EventOnStealBaseForceBlockingDeactivateTimerTick::TimeRemaining),
                ElementsAre(9, 8, 7, 6, 5, 4, 3, 2, 1, 0));
    EXPECT_EQ(match.Count<EventOnStealBaseForceBlockingDeactivateEnded>(), 1);
    EXPECT_THAT(match.Events<EventOnStealBaseForceBlockingDeactivateFailed>(),
                ElementsAre(FieldsAre(_, kBob, StealBaseForceBlockingError::NotEnded),
                            FieldsAre(_, kBob, StealBaseForceBlockingError::AlreadyUnblocked)));
}

}  // namespace
}  // namespace zovu::simulation
