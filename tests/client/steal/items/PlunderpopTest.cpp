/*
 * Takes memes through being bought, sold and stolen, with the local player and a scripted rival
 * competing for them. The tests drive the interaction button or send commands, then compare the
 * balance, the saved slots, the toasts and the analytics events. With latency set, the client acts
 * on a prediction first, and money and saved items must follow the verified outcome. A new save
 * starts with $500 and a tortoise in slot 0, which is why many expectations contain it.
 */
#include "client/steal/collections/PlunderpopsCollectionManager.h"
#include "client/steal/interaction/MemeInteractable.h"
#include "client/steal/items/Plunderpop.h"
#include "client/steal/items/PlunderpopView.h"
#include "platform/engine/audio/AudioSource.h"
#include "simulation/match/Characters.h"
#include "simulation/schema/combat/ReactionSignals.h"
#include "simulation/schema/steal/PlunderpopSpawnConfig.h"
#include "tests/client/steal/StealWorldTest.h"
#include "tests/support/services/FakeAnalytics.h"

namespace zovu::client {
namespace {

using namespace engine;
using namespace simulation;
using namespace testing;

constexpr double kHoldTolerance = 0.05;

class PlunderpopTest : public StealWorldTest {
protected:
    static std::vector<std::string> ItemEvents() {
        std::vector<std::string> names;
        // Keeps the order in which the events were sent and cuts off the common prefix, so
        // steal_item_sell_X becomes sell_X.
        for (const std::string& name : services::FakeAnalytics::Instance().Events) {
            if (name.starts_with("steal_item_")) names.push_back(name.substr(std::strlen("steal_item_")));
        }
        return names;
    }

    // Raises the signal on the current frame directly; callers step the match afterwards to see
    // its effects.
    void Stun(PlayerSlot player) { Frame().Signal<OnEntityStunSignal>(CharacterOf(Frame(), player)); }
    bool AwaitArrival(EntityHandle meme) {
        return AdvanceUntil([&] { return StateOf(meme) == StealSlotItemState::BaseReached; }, 5);
    }
};

TEST_F(PlunderpopTest, IsBoughtWalksHomeAndIsSold) {
    PlaySteal();
    const EntityHandle meme = OfferMeme(kChick);
    Face(meme);
    EXPECT_EQ(TextOf("interactButton/title"), "Pollito Calzino");
    EXPECT_EQ(Offer(), "Buy for $100");
    const auto& label = ViewOf(meme).Require<PlunderpopView>();
    EXPECT_TRUE(label.IsEligible());
    // One dollar below the price, to hit the boundary of what can be afforded.
    Store().SetBalance(99);
    EXPECT_FALSE(label.IsEligible());
    Interact();
    EXPECT_EQ(TakeToast(), "Not enough cash");

    Store().SetBalance(130);
    EXPECT_NEAR(Interact(), 0.5, kHoldTolerance);
    // 130 less the price of 100 leaves 30, and the later sale for 50 brings it to 80.
    EXPECT_EQ(Store().GetBalance(), 30);
    EXPECT_TRUE(ViewOf(meme).Require<AudioSource>().IsPlaying());
    EXPECT_EQ(Offer(), "");
    // A bought meme still has to walk home, and the saved slots are read once it has arrived.
    ASSERT_TRUE(AwaitArrival(meme));
    EXPECT_EQ(Saved(), (Slots{{0, kTortoise}, {1, kChick}}));
    EXPECT_TRUE(
        PlunderpopsCollectionManager::Instance().IsMemeWasOnBase(ViewOf(meme).Require<StealItem>().ItemData()->Id));

    Face(meme);
    EXPECT_EQ(Offer(), "Sell for $50");
    EXPECT_NEAR(Interact(), 1, kHoldTolerance);
    EXPECT_EQ(TakeToast(), "You sold Pollito Calzino");
    EXPECT_EQ(Store().GetBalance(), 80);
    EXPECT_EQ(Saved(), (Slots{{0, kTortoise}}));
    EXPECT_THAT(ItemEvents(), ElementsAre("purchase_error_NotEnoughCoins_PollitoCalzino", "purchase_PollitoCalzino",
                                          "sell_PollitoCalzino"));
}

TEST_F(PlunderpopTest, CostsMoreAndTakesLongerOnceARivalHasBoughtIt) {
    PlaySteal();
    Rival& rival = AddRival();
    const EntityHandle meme = OfferMeme(kChick);
    Put(rival.Slot, ViewOf(meme).ToWorld({2, 0, 0}));
    rival.Send(CommandBuyMeme{.MemeRef = meme, .Balance = 100});
    Step(3);
    EXPECT_EQ(Store().GetBalance(), 500);
    // The label keeps the catalogue price, while the offer to buy the meme from the rival has gone
    // up to $119.
    EXPECT_EQ(ViewOf(meme).Require<PlunderpopView>().Price(), "$100");

    auto& offer = ViewOf(meme).Require<MemeInteractable>();
    EXPECT_EQ(offer.Description().Text(), "Buy for $119");
    EXPECT_EQ(offer.InteractionDuration(), 1.25f);
    Put(kMe, ViewOf(meme).ToWorld({-2, 0, 0}));
    // Calls the offer directly instead of holding the button, since the duration was checked just
    // above.
    offer.Interact();
    Step(3);
    EXPECT_EQ(Store().GetBalance(), 500 - 119);
}

TEST_F(PlunderpopTest, IsStolenOnlyFromInsideAndCarriedHome) {
    PlaySteal();
    const Rival& victim = AddRival({{2, kChick}});
    const EntityHandle meme = ItemIn(victim.Slot, 2);
    // Stands on the far side of the meme and looks the way it faces, so that the wall of the base
    // lies between them.
    Teleport(ViewOf(meme).ToWorld({0, 0, -2.6f}), EulerAngles(ViewOf(meme).Rotation()).y());
    Advance(0.6);
    EXPECT_EQ(Offer(), "") << "through the wall";

    Face(meme);
    EXPECT_EQ(Offer(), "Steal");
    EXPECT_NEAR(Interact(), 2, kHoldTolerance);
    EXPECT_FALSE(IsShown("sprintButton"));
    // The stun makes the thief lose the meme: sprinting comes back, and nothing has been saved.
    Stun(kMe);
    Step(3);
    EXPECT_TRUE(IsShown("sprintButton"));
    EXPECT_EQ(Saved(), (Slots{{0, kTortoise}}));

    // Works from the same spot because the meme is back in its slot.
    Interact();
    StandIn(kMe, kPorch);
    EXPECT_TRUE(IsShown("sprintButton"));
    // The loot goes into the thief's free slot 1, not into slot 2 where the victim had it.
    EXPECT_EQ(Saved(), (Slots{{0, kTortoise}, {1, kChick}}));
    EXPECT_THAT(ItemEvents(), ElementsAre("steal_PollitoCalzino", "steal_localstolen_failed_PollitoCalzino",
                                          "steal_PollitoCalzino", "steal_success_PollitoCalzino"));
}

TEST_F(PlunderpopTest, ItsVictimKeepsItUntilTheThiefIsHome) {
    Save({{3, kChick}});
    const auto record = Store().GetPurchasedItem(3);
    PlaySteal();
    Rival& thief = AddRival();
    const EntityHandle meme = ItemIn(kMe, 3);
    Rob(thief, meme);
    // During the robbery the record is merely marked as stolen. It is restored if the thief fails
    // and removed once the thief is home.
    EXPECT_TRUE(Store().GetPurchasedItem(3)->IsStolen);
    EXPECT_EQ(TakeToast(), "Someone is stealing your Pollito Calzino!");
    Stun(thief.Slot);
    Step(3);
    EXPECT_EQ(Store().GetPurchasedItem(3), record) << "with its unclaimed cash";

    Rob(thief, meme);
    // Bringing the meme to the thief's own porch completes the robbery, so no steal_failed event
    // follows the second attempt.
    Put(thief.Slot, ViewOf(BaseOf(thief.Slot)).ToWorld(kPorch));
    EXPECT_THAT(Saved(), IsEmpty());
    EXPECT_THAT(ItemEvents(), ElementsAre("steal_localstolen_PollitoCalzino", "steal_failed_PollitoCalzino",
                                          "steal_localstolen_PollitoCalzino"));
}

TEST_F(PlunderpopTest, APurchaseIsChargedOnceAndAtThePriceThatWasVerified) {
    PlaySteal();
    Rival& rival = AddRival();
    const EntityHandle meme = OfferMeme(kChick);
    Put(rival.Slot, ViewOf(meme).ToWorld({1, 0, 1.5f}));
    Face(meme);
    SetLatency(15);
    Put(kMe, ViewOf(meme).ToWorld({0, 0, 2}));
    Interact();
    EXPECT_EQ(Store().GetBalance(), 500) << "while it is only predicted";

    // The rival gets in first while the local purchase is in flight. The predicted price was 100,
    // but the verified one is 119, so 381 remains.
    rival.Send(CommandBuyMeme{.MemeRef = meme, .Balance = 100});
    ASSERT_TRUE(AwaitArrival(meme));
    EXPECT_EQ(Store().GetBalance(), 500 - 119);
    EXPECT_EQ(Saved(), (Slots{{0, kTortoise}, {1, kChick}}));
}

TEST_F(PlunderpopTest, ASaleThatAThiefForestalledIsNotPaid) {
    Save({{0, kChick}});
    PlaySteal();
    Rival& thief = AddRival();
    const EntityHandle meme = ItemIn(kMe, 0);
    Put(thief.Slot, ViewOf(meme).ToWorld({1.5f, 0, 2}));
    Face(meme);
    SetLatency(30);
    Interact();
    // The prediction has already removed the sold meme, although the sale is not yet confirmed.
    ASSERT_FALSE(ZovuSim::Predicted()->Exists(meme));

    thief.Send(CommandPlunderpop{.MemeRef = meme});
    Advance(1);
    // The theft came first, so the sale is refused: no money is added and the meme stays in the
    // record.
    EXPECT_EQ(Store().GetBalance(), 500);
    EXPECT_EQ(Saved(), (Slots{{0, kChick}}));
    EXPECT_THAT(ItemEvents(), ElementsAre("steal_localstolen_PollitoCalzino", "sell_error_NotOnBase_PollitoCalzino"));
}

TEST_F(PlunderpopTest, EveryRefusalHasAToast) {
    PlaySteal();
    // Runs through the codes of three error types by number. For SellMemeError the 7 lies beyond
    // the named errors and must fall back to the undefined toast.
    for (int code = 0; code <= 7; ++code) {
        StealRefusal(static_cast<PurchaseMemeError>(code)).Announce();
        StealRefusal(static_cast<PlunderpopError>(code)).Announce();
        StealRefusal(static_cast<SellMemeError>(code)).Announce();
    }
    EXPECT_THAT(log_.Warnings(), Not(Contains(HasSubstr("No notification data"))));
    EXPECT_EQ(StealRefusal(static_cast<SellMemeError>(7)).ToastKey, "Error_Undefined");
}

}  // namespace
}  // namespace zovu::client
