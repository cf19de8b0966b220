/*
 * Breaks the connection in the middle of an online steal match and checks what the player still
 * has after rejoining. The base is read from the simulation frame and the savings from
 * StealSaveManager, and the two must agree. One test has a scripted peer carry a meme off before
 * the break, the other asks for a sale just before it. Both claim cash first, so a claim that was
 * repeated on resuming would show in the balance.
 */
#include <gmock/gmock.h>

#include "client/session/binding/MapNodeView.h"
#include "client/shell/time/ServerTimeManager.h"
#include "client/steal/interaction/MemeInteractable.h"
#include "client/steal/save/StealSaveManager.h"
#include "client/views/SimMath.h"
#include "platform/engine/storage/Ticks.h"
#include "platform/lockstep/frame/EntityTransform.h"
#include "simulation/headless/PlayerScript.h"
#include "simulation/match/Characters.h"
#include "simulation/schema/steal/PlunderpopSpawnConfig.h"
#include "simulation/schema/steal/StealBaseComponents.h"
#include "simulation/schema/steal/StealCommands.h"
#include "simulation/steal/items/StealSlotItemHelper.h"
#include "simulation/steal/players/StealPlayerHelper.h"
#include "tests/client/support/OnlineTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using namespace simulation;
using namespace testing;

/// The player has three items and has just claimed the cash of the one in the middle when the connection breaks.
class StealRejoinTest : public OnlineTest {
protected:
    // The store is emptied and filled before the match is joined, because the base is built from
    // what it holds at that moment.
    void SetUp() override {
        Store().RemoveAllPurchasedItems();
        Store().AddItem("PollitoCalzino", 0);
        Store().AddItem("LeoneGirasole", 1);
        Store().AddLuckyBlock("LuckyBlockCosmic", 2, ServerTimeManager::Instance().ServerTimeTicks());
        JoinMatch("Plunderpop");
    }

    static StealSaveManager& Store() { return StealSaveManager::Instance(); }
    // Looked up anew on each call, so after a rejoin the answer comes from the current frame.
    EntityHandle Base() { return StealPlayerHelper::OwnedBase(Frame(), Player().Entity()); }
    EntityHandle ItemIn(int slot) {
        return Frame().Resolve(Frame().Get<StealBaseComponent>(Base()).Slots)[slot].ItemRef;
    }
    QVector3D Place(std::string_view node) {
        return ToVector(MapNodeView::Of(*EntityViewBinding::Find(Base())).FindNodes(node).at(0)->Pose.Position);
    }

    // Reads slots 0 to 2 from the simulation and not from the store. A slot without an entry gives
    // an empty key.
    std::vector<std::string> KeysInBase() {
        std::vector<std::string> keys;
        for (int slot = 0; slot < 3; ++slot) {
            const simulation::Plunderpop* entry = StealSlotItemHelper::EntryOf(Frame(), ItemIn(slot));
            keys.push_back(entry ? entry->Key : "");
        }
        return keys;
    }

    void Claim() {
        ASSERT_TRUE(WalkTo(Place("Floor0/Slot1/Claim")));
        Advance(0.5);
        // Proves that cash was really paid out. In a helper a failed ASSERT ends only the helper,
        // and the test goes on.
        ASSERT_GT(Store().GetBalance(), 500);
    }

    /// The peer walks to each point in turn, and then stands still.
    void Steer(relay::ScriptedPeer& peer, const std::vector<QVector3D>& route) {
        // Worked out afresh from the peer's own predicted frame at each call. Height is dropped,
        // so a point above or below the character still counts as reached.
        const auto wayTo = [&peer](const QVector3D& point) {
            const SimFrame& frame = peer.Game().Predicted();
            const EntityHandle character = CharacterOf(frame, peer.Game().LocalPlayer());
            return (ToFixed(point) - frame.Get<EntityTransform>(character).Position).Horizontal();
        };
        for (const QVector3D& point : route) {
            // This input refers to locals of Steer, so it must not outlive the call. The next
            // point replaces it, and the line after the loop puts in one that holds no references.
            peer.PollInput = [&] {
                PlayerHands hands;
                hands.Move(wayTo(point));
                return hands.TakeTick().Input;
            };
            // A failed expectation does not return, so the input is still replaced if the peer
            // gets stuck.
            EXPECT_TRUE(AdvanceUntil([&] { return wayTo(point).Length() < 0.6_fx; }, 40));
        }
        peer.PollInput = [] { return PackedInput{}; };
    }

    void DropAndRejoin() {
        // Follows the player's own way back: the dialog that reports the loss, its confirm button,
        // then the reconnect button in the menu.
        relay_.Network.Cut(0);
        AwaitShown("UIDialog");
        Tap("UIDialog/confirmButton");
        Advance(3);
        Tap("reconnectButton");
        AwaitMatch();
        Advance(1);
    }
};

TEST_F(StealRejoinTest, OnlyTheMemeThatAThiefWasCarryingIsLost) {
    relay::ScriptedPeer& thief = AddPeer("Plunderpop");
    const auto thiefsBase = [&] {
        return StealPlayerHelper::OwnedBase(Frame(), CharacterOf(Frame(), thief.Game().LocalPlayer()));
    };
    // Steer needs a point in the thief's base, which exists only some time after the thief has
    // joined.
    ASSERT_TRUE(AdvanceUntil([&] { return static_cast<bool>(thiefsBase()); }));
    Steer(thief, {EntityViewBinding::Find(thiefsBase())->Object().ToWorld({0, 0, 2}), Place("Delivery")});
    // The lock has to be lifted before the thief can walk in and take the meme from slot 0.
    thief.Game().SendCommand(CommandUnblockBase{.BaseRef = Base()});
    Claim();
    Steer(thief, {Place("Spawn"), Place("Floor0/Slot0/Claim")});
    thief.Game().SendCommand(CommandPlunderpop{.MemeRef = ItemIn(0)});
    // The store marks the theft while the thief is still on the way, so it is already on record
    // when the connection breaks.
    ASSERT_TRUE(AdvanceUntil([] { return Store().GetPurchasedItem(0)->IsStolen; }, 1));
    // Taken after the theft and before the break, as the state that the rejoin must bring back.
    const std::int64_t cash = Store().GetBalance();
    const auto lion = Store().GetPurchasedItem(1);
    const auto blocks = Store().GetPurchasedLuckyBlocksData();

    DropAndRejoin();
    EXPECT_THAT(KeysInBase(), ElementsAre("", "LeoneGirasole", "LuckyBlockCosmic"));
    EXPECT_THAT(Store().GetAllPurchasedItems(), SizeIs(2));
    EXPECT_EQ(Store().GetPurchasedItem(1), lion);
    EXPECT_EQ(Store().GetPurchasedLuckyBlocksData(), blocks);
    EXPECT_EQ(Store().GetBalance(), cash);
    EXPECT_THAT(thief.Errors, IsEmpty());
}

TEST_F(StealRejoinTest, ResumingFromItsOwnFrameRepeatsNoClaimAndBooksNoLostSale) {
    Claim();
    const std::int64_t cash = Store().GetBalance();
    const auto items = Store().GetAllPurchasedItems();
    // Asks for the sale of the middle item only one step before the break. The sale is lost, so
    // afterwards the item must still be there and the cash unchanged.
    EntityViewBinding::Find(ItemIn(1))->Object().Require<MemeInteractable>().Interact();
    Step();

    DropAndRejoin();
    EXPECT_THAT(KeysInBase(), ElementsAre("PollitoCalzino", "LeoneGirasole", "LuckyBlockCosmic"));
    EXPECT_EQ(Store().GetAllPurchasedItems(), items);
    EXPECT_EQ(Store().GetBalance(), cash);

    // The time of the outage is paid for too, once.
    ASSERT_TRUE(WalkTo(Place("Spawn")));
    // Walking off to the spawn point first makes this a new arrival at the claim button.
    Claim();
    // The time between the two claims, as the store recorded it.
    const std::int64_t unpaidTicks = Store().GetPurchasedItem(1)->LastCoinsClaimTicks - items[1].LastCoinsClaimTicks;
    // The item earns 2000 a second, so 15 unpaid seconds would have to add 30,000, give or take 1.
    // Paying for the outage twice or not at all would miss by far more.
    EXPECT_NEAR(Store().GetBalance() - cash, 2000 * TicksToSeconds(unpaidTicks), 1);
    EXPECT_GT(TicksToSeconds(unpaidTicks), 10);
}

}  // namespace
}  // namespace zovu::client
