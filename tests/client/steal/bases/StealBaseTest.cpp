/*
 * Plays online Steal matches to check how a base presents itself and how its lock is closed,
 * broken and paid for. Rivals act by sending commands, and the tests step the match before they
 * read the labels, the visible parts of the base and the wallet. The fixture reads the lock from
 * the simulation frame but the lasers from the rendered view, so both sides have to agree.
 */
#include "client/session/binding/MapNodeView.h"
#include "client/shell/save/CurrencyManager.h"
#include "platform/engine/render/components/ModelRenderer.h"
#include "simulation/schema/steal/StealBaseComponents.h"
#include "tests/client/steal/StealWorldTest.h"
#include "tests/support/services/FakeAdNetwork.h"

namespace zovu::client {
namespace {

using services::FakeAdNetwork;

using namespace engine;
using namespace simulation;
using namespace testing;

class StealBaseTest : public StealWorldTest {
protected:
    /// How many of these parts of the base can be seen.
    int Drawn(EntityHandle base, std::string_view parts) {
        // Require expects the renderer to exist, so a pattern passed to Drawn must match parts
        // that carry a ModelRenderer.
        const auto isDrawn = [](const SceneObject* part) {
            return part->Require<ModelRenderer>().IsActiveAndEnabled();
        };
        return static_cast<int>(std::ranges::count_if(ViewOf(base).Require<MapNodeView>().FindObjects(parts), isDrawn));
    }

    // Returns a reference into the frame's component, so a test can shorten the lock as well as
    // read it.
    StealBlocking& LockOf(PlayerSlot player) { return Frame().Get<StealBaseComponent>(BaseOf(player)).Blocking; }
    std::string LockLabel() { return TextOf("StealBaseBlockButtonView").toStdString(); }
};

TEST_F(StealBaseTest, ShowsItsOwnerAndAsMuchAsIsUnlocked) {
    PlaySteal();
    Rival& rival = AddRival({}, {.PlayerName = "<b>Mia", .MemesCollectionsMultiplier = 1, .Steal_IsFirstGame = true});
    const EntityHandle base = BaseOf(rival.Slot);
    StandIn(rival.Slot, {0, 0.1f, 8});
    EXPECT_EQ(TextOf("StealBaseNicknameBannerView"), "<b>Mia");
    EXPECT_EQ(TextOf("StealMultiplierView"), "Income x2");
    EXPECT_EQ(LockLabel(), "") << "only its owner is asked to lock it";
    EXPECT_EQ(Drawn(base, "Floor*/Slot*"), 10);
    EXPECT_EQ(Drawn(base, "Floor*/Storey"), 0);
    EXPECT_EQ(Drawn(base, "Floor*/Lock"), 1);

    // One rebirth is expected to lift the shown income from x2 to x2.5, the slots from 10 to 12,
    // and to open one more storey with its lock.
    rival.Send(CommandRebirth{.PlayerRef = rival.Slot});
    Step(3);
    EXPECT_EQ(TextOf("StealMultiplierView"), "Income x2.5");
    EXPECT_EQ(Drawn(base, "Floor*/Slot*"), 12);
    EXPECT_EQ(Drawn(base, "Floor*/Storey"), 1);
    EXPECT_EQ(Drawn(base, "Floor*/Lock"), 2);
}

TEST_F(StealBaseTest, IsLockedByItsOwnerAndForcedOpenByARival) {
    PlaySteal();
    Rival& rival = AddRival();
    // Steps on the button and then 4 units towards the door, from z -13 to -9, so that a later
    // call enters the button afresh.
    const auto stepOnButton = [this] {
        StandIn(kMe, kLockButton);
        StandIn(kMe, kLockButton + QVector3D(0, 0, 4));
    };
    LockOf(kMe).BlockTimer = 0.5_fx;
    StandIn(kMe, {0, 0.1f, -9});
    EXPECT_EQ(LockLabel(), "Lock your base");
    EXPECT_EQ(Drawn(BaseOf(kMe), "Floor*/Laser*"), 0);

    stepOnButton();
    // The window that tells of the lock shades the scene, and its label with it.
    EXPECT_FALSE(IsShown("StealBaseBlockButtonView"));
    // The lock is granted after the window is closed and the advertisement has finished, in that
    // order.
    Tap("StealBlockAdWindowView/closeButton");
    FakeAdNetwork::Instance().Finish();
    Step(2);
    EXPECT_EQ(LockLabel(), "Locked: 58s");
    EXPECT_EQ(Drawn(BaseOf(kMe), "Floor*/Laser*"), 2);
    EXPECT_EQ(TakeToast(), "Your base is locked for 60 s");
    stepOnButton();
    EXPECT_THAT(TakeToast().toStdString(), MatchesRegex("Your base is locked for 5[0-9] s more"));

    // The rival's break-in must leave the local wallet alone, so the 70 gems are checked again
    // below.
    CurrencyManager::Instance().SetGems(70);
    rival.Send(CommandUnblockBase{.BaseRef = BaseOf(kMe)});
    Step(3);
    EXPECT_EQ(LockLabel(), "Broken: 9s");
    EXPECT_EQ(Drawn(BaseOf(kMe), "Floor*/Laser*"), 0);
    EXPECT_EQ(TakeToast(), "Someone is breaking into your base!");
    EXPECT_EQ(CurrencyManager::Instance().LoadGems(), 70);
    stepOnButton();
    EXPECT_THAT(TakeToast().toStdString(), StartsWith("Your lock is broken"));
}

TEST_F(StealBaseTest, GemsForTheLasersAreTakenOnceAndOnlyOnSuccess) {
    PlaySteal();
    CurrencyManager& wallet = CurrencyManager::Instance();
    StandIn(kMe, kPorch);
    EXPECT_EQ(Offer(), "") << "one's own lasers";

    Rival& first = AddRival({}, {.RebirthCount = 6});
    // Breaking the lasers costs 50 gems: 49 is one short, and 120 leaves 70.
    wallet.SetGems(49);
    StandIn(first.Slot, kPorch);
    EXPECT_NEAR(Interact(), 2, 0.05);
    EXPECT_EQ(TakeToast(), "Not enough gems");
    wallet.SetGems(120);
    Interact();
    EXPECT_EQ(LockOf(first.Slot).BlockTimer, 0);
    EXPECT_EQ(wallet.LoadGems(), 70);
    EXPECT_EQ(Offer(), "");

    // This time somebody else turns out to have been quicker.
    const Rival& second = AddRival({}, {});
    StandIn(second.Slot, kPorch);
    // The latency keeps the local request on its way long enough for the rival's command, sent
    // after it, to win.
    SetLatency(30);
    Interact();
    first.Send(CommandUnblockBase{.BaseRef = BaseOf(second.Slot)});
    EXPECT_EQ(TakeToast(), "This base is already being broken into");
    EXPECT_EQ(wallet.LoadGems(), 70);
}

}  // namespace
}  // namespace zovu::client
