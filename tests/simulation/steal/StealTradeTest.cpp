#include "simulation/schema/combat/ReactionSignals.h"
#include "simulation/steal/items/StealPrices.h"
#include "tests/simulation/steal/StealMatch.h"

namespace zovu::simulation {
namespace {

using namespace testing;

class StealTradeTest : public Test, protected StealMatch {
protected:
    int64_t StarterCost() { return PlunderpopDataHelper::GetItem(Frame(), kStarter)->Cost; }
    void Stun(PlayerSlot player) { Frame().Signal<OnEntityStunSignal>(Character(player)); }
};

TEST(StealPricesTest, PricesAreTruncatedFloatsThatNeverOverflow) {
    const PlunderpopSpawnConfig config;
    const auto price = [&config](int64_t cost, uint8_t purchases) {
        const Plunderpop meme{.Cost = cost};
        return PlunderpopDataHelper::GetItemCost(&config, &meme, purchases);
    };
    EXPECT_EQ(price(100, 2), 143);
    EXPECT_EQ(price(16'777'217, 0), 16'777'216);
    EXPECT_EQ(price(INT64_MAX, 255), INT64_MAX);
    const Plunderpop odd{.Cost = 101};
    EXPECT_EQ(PlunderpopDataHelper::GetItemSellCost(&config, &odd), 50);
    EXPECT_THROW(PlunderpopDataHelper::GetItemCost(&config, nullptr, 0), std::invalid_argument);
}

TEST_F(StealTradeTest, AnItemGoesToItsLastBuyerAndSellsForHalfItsCost) {
    Join(kAnn, SaveWith(0));
    Join(kBob, SaveWith(2));
    const EntityHandle item = Offer();
    Buy(kAnn, item, StarterCost());
    EXPECT_EQ(ItemIn(kAnn, 0), item);
    Buy(kBob, item);
    EXPECT_FALSE(ItemIn(kAnn, 0));
    const int64_t raised = StarterCost() * 6 / 5 - 1;
    EXPECT_THAT(Events<EventOnPlunderpopPurchased>(), ElementsAre(FieldsAre(_, kAnn, item, StarterCost(), raised),
                                                                  FieldsAre(_, kBob, item, raised, Gt(raised))));

    ClearEvents();
    ASSERT_TRUE(AwaitArrival(item));
    EXPECT_THAT(Events<EventOnPlunderpopBaseReached>(), ElementsAre(FieldsAre(Character(kBob), kBob, item, _, 2)));
    EXPECT_THAT(Values(&EventOnStealBaseSlotChanged::NewItemRef), ElementsAre(item, item));
    Step(5);
    EXPECT_EQ(PositionOf(item), PlaceIn(kBob, "Floor0/Slot2/Stand"));

    Sell(kBob, item);
    EXPECT_THAT(Values(&EventOnPlunderpopSold::sellCost), ElementsAre(StarterCost() / 2));
    EXPECT_FALSE(Frame().Exists(item) || ItemIn(kBob, 2));
}

TEST_F(StealTradeTest, PurchasesAreRefusedInOrder) {
    using enum PurchaseMemeError;
    Join(kAnn, SaveWith(9));
    Join(kBob, SaveWith(1));
    const EntityHandle first = Offer();
    const EntityHandle second = Offer();

    Command(kAnn, CommandBuyMeme{.MemeRef = {900, 7}});
    Command(kAnn, CommandBuyMeme{.MemeRef = Character(kBob)});
    Command(kAnn, CommandBuyMeme{.MemeRef = ItemIn(kBob, 0)});
    Command(kAnn, CommandBuyMeme{.MemeRef = first});
    Steal(kAnn, ItemIn(kBob, 0));
    Buy(kAnn, first, StarterCost() - 1);
    Buy(kAnn, first);
    Stun(kAnn);
    Buy(kAnn, first);
    Buy(kAnn, first, 0);
    Buy(kAnn, second);

    const auto refusal = [](PurchaseMemeError error, int64_t cost) { return FieldsAre(_, kAnn, _, error, cost); };
    EXPECT_THAT(Events<EventOnPlunderpopPurchaseError>(),
                ElementsAre(refusal(Undefined, 0), refusal(NotMoving, 0), refusal(DistanceTooFar, StarterCost()),
                            refusal(NotEnoughCoins, StarterCost()), refusal(NoFreeSlotForStolenMeme, StarterCost()),
                            refusal(AlreadyOwned, 0), refusal(SlotsFull, StarterCost())));
    EXPECT_EQ(Count<EventOnPlunderpopPurchased>(), 1);
}

TEST_F(StealTradeTest, SalesAndTheftsAreRefusedInOrder) {
    Join(kAnn, SaveWith(10));
    Join(kBob, SaveWith(1));
    for (const EntityHandle item : {EntityHandle{}, Offer(), ItemIn(kAnn, 0)}) {
        Command(kBob, CommandSellMeme{.MemeRef = item});
        Command(kBob, CommandPlunderpop{.MemeRef = item});
    }
    Sell(kBob, ItemIn(kAnn, 0));
    Steal(kAnn, ItemIn(kAnn, 0));
    Steal(kAnn, ItemIn(kBob, 0));
    Steal(kBob, ItemIn(kAnn, 0));
    Steal(kBob, ItemIn(kAnn, 1));
    Sell(kAnn, ItemIn(kAnn, 0));

    using Sale = SellMemeError;
    EXPECT_THAT(Values(&EventOnPlunderpopSellError::error),
                ElementsAre(Sale::NotExists, Sale::NotOnBase, Sale::DistanceTooFar, Sale::NotAnOwner, Sale::NotOnBase));
    using enum PlunderpopError;
    EXPECT_THAT(Values(&EventOnPlunderpopStealError::error),
                ElementsAre(NotExists, NotOnBase, DistanceTooFar, IsAnOwner, SlotsFull, AlreadyHasStolenMeme));
}

TEST_F(StealTradeTest, AThiefCarriesAnItemHome) {
    Join(kAnn, SaveWith(4));
    Join(kBob, SaveWith(1));
    const EntityHandle item = ItemIn(kAnn, 3);
    Steal(kBob, item);
    EXPECT_THAT(Events<EventOnPlunderpopStolen>(), ElementsAre(FieldsAre(_, kBob, item, 3, kAnn)));
    GoHome(kAnn);
    Teleport(kBob, PositionOf(Character(kAnn)));
    EXPECT_EQ(PositionOf(item),
              PositionOf(Character(kBob)) + Frame().Get<StealItemStealComponent>(item).StolenItemOffset);
    EXPECT_EQ(ItemIn(kAnn, 3), item);

    ClearEvents();
    GoHome(kBob);
    EXPECT_THAT(Events<EventOnStealBaseSlotChanged>(),
                ElementsAre(FieldsAre(BaseEntity(kAnn), _, 3, EntityHandle{}), FieldsAre(BaseEntity(kBob), _, 1, item),
                            FieldsAre(BaseEntity(kBob), _, 1, item), FieldsAre(BaseEntity(kBob), _, 1, item)));
    EXPECT_THAT(Events<EventOnPlunderpopStealSuccess>(), ElementsAre(FieldsAre(_, kBob, item, 1, kAnn)));
    EXPECT_EQ(PositionOf(item), PlaceIn(kBob, "Floor0/Slot1/Stand"));
}

TEST(StealTheftTest, AFailedTheftPutsTheItemBack) {
    const std::pair<const char*, std::function<void(StealMatch&)>> mishaps[] = {
        {"stunned", [](StealMatch& match) { match.Frame().Signal<OnEntityStunSignal>(match.Character(kBob)); }},
        {"left", [](StealMatch& match) { match.Leave(kBob); }},
        {"reborn", [](StealMatch& match) { match.Command(kBob, CommandRebirth{.PlayerRef = kBob}); }},
        {"base filled up", [](StealMatch& match) {
             match.Command(kBob, CommandBuyLuckyBlock{.LuckyBlockKey = "LuckyBlockGold"});
             match.GoHome(kBob);
         }}};
    for (const auto& [name, mishap] : mishaps) {
        SCOPED_TRACE(name);
        StealMatch match;
        match.Join(kAnn, SaveWith(2));
        match.Join(kBob, SaveWith(9));
        const EntityHandle item = match.ItemIn(kAnn, 1);
        match.Steal(kBob, item);
        match.Teleport(kBob, {});
        mishap(match);
        EXPECT_THAT(match.Events<EventOnPlunderpopStealFailed>(), ElementsAre(FieldsAre(_, kBob, item, 1, kAnn)));
        EXPECT_EQ(match.PositionOf(item), match.PlaceIn(kAnn, "Floor0/Slot1/Stand"));
    }
}

TEST_F(StealTradeTest, LootWhoseOwnerHasLeftIsTheThiefsToKeepOrToLose) {
    Join(kAnn, SaveWith(12, 1));
    Join(kBob, SaveWith(0));
    Join(kCat, SaveWith(0));
    const EntityHandle lost = ItemIn(kAnn, 0);
    const EntityHandle kept = ItemIn(kAnn, 11);
    Steal(kBob, lost);
    Steal(kCat, kept);
    Leave(kAnn);

    // Ann's character is still there.
    Stun(kBob);
    GoHome(kCat);
    EXPECT_FALSE(Frame().Exists(lost));
    EXPECT_THAT(Events<EventOnPlunderpopStealSuccess>(), ElementsAre(FieldsAre(_, kCat, kept, 0, PlayerSlot())));
}

TEST_F(StealTradeTest, RebirthTradesEveryItemForTheNextLevel) {
    Join(kAnn, SaveWith(2));
    Join(kBob, SaveWith(0, 9));
    const std::array items{ItemIn(kAnn, 0), Offer(), ItemIn(kAnn, 1)};
    Buy(kAnn, items[1]);
    Steal(kBob, items[2]);
    Command(kBob, CommandRebirth{.PlayerRef = kAnn});
    Command(kBob, CommandRebirth{.PlayerRef = kBob});
    EXPECT_EQ(Count<EventOnStealPlayerRebirth>(), 0) << "One is forged, and Bob is at the top of the ladder";

    Command(kAnn, CommandRebirth{.PlayerRef = kAnn});
    EXPECT_THAT(Events<EventOnStealPlayerRebirth>(), ElementsAre(FieldsAre(Character(kAnn), kAnn, Gt(0))));
    EXPECT_FALSE(Frame().Exists(items[0]) || Frame().Exists(items[1]));
    EXPECT_FALSE(Frame().Get<StealItemOwnerComponent>(items[2]).Owner);
    EXPECT_THAT(std::pair(Base(kAnn).SlotCount, Base(kAnn).ActiveFloors), Pair(12, 2));

    Command(kAnn, CommandBuySlot{});
    Command(kAnn, CommandBuySlot{});
    Command(kAnn, CommandCashChanged{.PlayerRef = kBob, .Cash = 77});
    EXPECT_EQ(Base(kAnn).SlotCount, 13);
    EXPECT_EQ(Frame().Get<StealPlayerProgressionComponent>(Character(kAnn)).Cash, 77);
}

}  // namespace
}  // namespace zovu::simulation
