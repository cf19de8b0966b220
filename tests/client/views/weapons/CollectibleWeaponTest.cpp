/*
 * Drives weapon pedestals through an online match and checks what they charge, what their labels
 * say and which analytics they log. Each test sets the local balance in the save manager, walks
 * the player onto a pedestal and lets simulated time run until the purchase timer is through. The
 * balance and the label are then read back on the client side. One test covers a purchase that is
 * predicted and then abandoned, the other a pedestal with a limited quantity.
 */
#include <gmock/gmock.h>

#include "client/steal/save/StealSaveManager.h"
#include "client/views/SimMath.h"
#include "client/views/weapons/pedestals/CollactibleTimerBehaviour.h"
#include "client/views/weapons/pedestals/CollectibleWeapon.h"
#include "client/views/weapons/pedestals/CollectibleWeaponView.h"
#include "platform/engine/scene/World.h"
#include "platform/lockstep/frame/EntityTransform.h"
#include "simulation/schema/combat/Collectibles.h"
#include "simulation/schema/combat/WeaponComponents.h"
#include "simulation/schema/steal/StealPlayerComponents.h"
#include "tests/client/support/MatchTest.h"
#include "tests/support/services/FakeAnalytics.h"

namespace zovu::client {
namespace {

using namespace engine;
using namespace simulation;
using testing::Contains;

class CollectibleWeaponTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        PlayOnline("Plunderpop");
    }

    SceneObject& Pedestal(const std::string& pickup) {
        for (const CollectibleWeapon* pedestal : FindComponents<CollectibleWeapon>()) {
            // Pedestals are told apart by the asset id of their config, and the first match is
            // returned, so a pickup placed twice would yield just one of them.
            if (pedestal->Read<Collectible>()->Config.Id == AssetIdOf(pickup)) return pedestal->Object();
        }
        throw std::runtime_error("no such pedestal");
    }

    void StepOnto(const SceneObject& pedestal) {
        // The player is first put three units away for 0.2 s, so that stepping on is a fresh
        // arrival even when the previous purchase left the player on the same pedestal.
        Teleport(pedestal.ToWorld({0, 0, 3}));
        Advance(0.2);
        Teleport(pedestal.Position());
    }

    static StealSaveManager& Progress() { return StealSaveManager::Instance(); }
};

TEST_F(CollectibleWeaponTest, APurchaseIsChargedOnceAndOnlyWhenItIsVerified) {
    SceneObject& pedestal = Pedestal("RopePickup");
    const auto& label = pedestal.Require<CollectibleWeaponView>();
    // One short of the price: 9,999 is refused and 10,000 accepted, which is also the 25,000 -
    // 15,000 charged at the end.
    Progress().SetBalance(9'999);
    StepOnto(pedestal);
    Advance(0.3);
    EXPECT_FALSE(label.IsEligible());
    EXPECT_EQ(TextOf("toast0"), "Not enough cash");
    EXPECT_THAT(services::FakeAnalytics::Instance().Events,
                Contains("steal_weapon_purchase_error_NotEnoughCash_Lasso"));

    Progress().SetBalance(10'000);
    EXPECT_TRUE(label.IsEligible());
    Progress().SetBalance(25'000);
    SetLatency(12);
    StepOnto(pedestal);
    Advance(0.75);
    EXPECT_NEAR(pedestal.Require<CollactibleTimerBehaviour>().Object().LocalScale().x(), 0.5, 0.05);
    // By now the purchase has been predicted, but then the player turns out to have left.
    Advance(0.62);
    // The player leaves 0.75 + 0.62 = 1.37 s after stepping on, and the balance has to stay at
    // 25,000.
    Teleport(pedestal.ToWorld({0, 0, 3}));
    Advance(0.5);
    EXPECT_EQ(Progress().GetBalance(), 25'000);

    StepOnto(pedestal);
    Advance(2);
    EXPECT_EQ(Progress().GetBalance(), 15'000);
    EXPECT_EQ(PropertyOf("weaponSlot2", "icon").toString(), "WeaponRope");
    EXPECT_THAT(services::FakeAnalytics::Instance().Events, Contains("steal_weapon_purchase_Lasso").Times(1));
}

TEST_F(CollectibleWeaponTest, ALimitedPedestalCountsTheLocalPlayersPurchasesAlone) {
    SceneObject& pedestal = Pedestal("MantrapPickup");
    const auto& label = pedestal.Require<CollectibleWeaponView>();
    Progress().SetBalance(5'000);

    const PlayerView& rival = AddIdleOpponent(pedestal.ToWorld({0, 0, 3}));
    // The rival's cash is written into the frame, since the save manager holds the local player's
    // balance.
    Frame().Get<StealPlayerProgressionComponent>(rival.Entity()).Cash = 5'000;
    Frame().Get<EntityTransform>(rival.Entity()).Position = ToFixed(pedestal.Position());
    Advance(1.7);
    // Without proof that the rival did buy, the label's "0/3" would show nothing.
    ASSERT_TRUE(Frame().Has<WeaponCollectibleQuantityTracker>(rival.Entity()));
    EXPECT_EQ(label.QuantityText(), "0/3");

    for (int purchase = 0; purchase < 3; ++purchase) {
        StepOnto(pedestal);
        Advance(1.6);
    }
    EXPECT_EQ(Progress().GetBalance(), 2'000);
    EXPECT_EQ(label.QuantityText(), "3/3");
    // Three purchases at 1,000 leave 2,000, so with 2,001 the cash would cover a fourth and the
    // refusal comes from the limit.
    Progress().GainBalance(1);
    EXPECT_FALSE(label.IsEligible());
}

}  // namespace
}  // namespace zovu::client
