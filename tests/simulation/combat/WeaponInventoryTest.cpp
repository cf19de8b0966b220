/*
 * Tests which weapons a character holds and how she gets and loses them: selecting slots,
 * replacing a weapon when all slots are full, buying at pedestals and collecting limited traps.
 * Ann visits a pickup by being placed on it and left there for a time, since a pickup gives only
 * after a wait. The tests at the end use no fixture: they check the quantity tracker alone, spawn
 * points without a choice, and weapon configs that must fail to load.
 */
#include "simulation/combat/weapons/Weapons.h"
#include "simulation/schema/combat/Collectibles.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/combat/WeaponComponents.h"
#include "simulation/schema/combat/WeaponEffectComponents.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/steal/StealPlayerComponents.h"
#include "tests/simulation/combat/CombatTest.h"

namespace zovu::simulation {
namespace {

using testing::ElementsAre;
using WeaponInventoryTest = CombatTest;

TEST_F(WeaponInventoryTest, SelectionTogglesClearsTheHandAndIgnoresASlotThatDoesNotExist) {
    const auto& inventory = frame_.Get<WeaponInventory>(ann_);
    const auto& hand = frame_.Get<EquippedWeapon>(ann_);
    const EntityHandle bat = inventory.WeaponIn(1);
    // Starts with the bat in hand. Slot 7 does not exist and changes nothing. Selecting the
    // current slot puts the bat away but keeps its entity in the hand component, and selecting it
    // again takes it out. The empty slot 3 and slot 0 clear the entity as well.
    const struct {
        uint8_t Selected;
        uint8_t Current;
        EntityHandle InHand;
    } steps[] = {{7, 1, bat}, {1, 0, bat}, {1, 1, bat}, {3, 0, {}}, {1, 1, bat}, {0, 0, {}}};

    for (const auto& step : steps) {
        Select(step.Selected);
        EXPECT_EQ(inventory.CurrentWeaponIndex, step.Current);
        EXPECT_EQ(hand.IsEquipped, step.Current != 0);
        EXPECT_EQ(hand.WeaponEntity, step.InHand);
    }
    // The event carries the requested slot, not the resulting one: the first 1 was sent when the
    // index went to 0. The refused 7 sends nothing.
    EXPECT_THAT(match_.Values(&EventChangeEquippedWeapon::NewWeaponIndex), ElementsAre(1, 1, 3, 1, 0));
}

TEST_F(WeaponInventoryTest, ASeventhWeaponReplacesTheOneInHandAndLeavesTheHandEmpty) {
    // With the bat, these five fill all six slots. Equip also selects each one, so slot 4 has to
    // be selected again below.
    for (const char* weapon : {"Rope", "Bees", "RunBoost", "GravityBoost", "Invisibility"}) Equip(weapon);
    Select(4);
    const auto& inventory = frame_.Get<WeaponInventory>(ann_);
    const EntityHandle replaced = inventory.WeaponIn(4);

    Place(ann_, {40, 0, 0});
    // Long enough for the pedestal's wait to end and the pickup to be given.
    match_.Step(2 * kTicksPerSecond);
    EXPECT_EQ(SpecOf(frame_, inventory.WeaponIn(4))->AssetName, "Medusa");
    // The new weapon takes over the slot only: the old entity is destroyed, the hand is left empty
    // instead of holding the Medusa, and no run boost may outlive the exchange.
    EXPECT_FALSE(frame_.Exists(replaced));
    EXPECT_FALSE(frame_.Get<EquippedWeapon>(ann_).IsEquipped);
    EXPECT_FALSE(frame_.Has<IsRunBoost>(ann_));
}

TEST_F(WeaponInventoryTest, ALeaverTakesHerWeaponsAndUnsprungTrapsAlong) {
    // Keeps Bob clear of the trap, which has to be still unsprung when Ann leaves.
    Place(bob_, {0, 0, 10});
    Equip("Mantrap");
    Attack();
    // The handle is taken now, because Ann's inventory may not be there to ask once she has left.
    const EntityHandle bat = frame_.Get<WeaponInventory>(ann_).WeaponIn(1);
    // Without a trap here, the last check would pass without proving anything.
    ASSERT_TRUE(frame_.First<Mantrap>());

    match_.Leave(kAnn);
    match_.Step(kTicksPerSecond);
    EXPECT_FALSE(frame_.Exists(bat));
    EXPECT_FALSE(frame_.First<Mantrap>());
}

TEST_F(WeaponInventoryTest, APedestalRefusesInOrderAndChargesOnlyWhenItGives) {
    auto& progress = frame_.Get<StealPlayerProgressionComponent>(ann_);
    const auto& price = *TestAssets().FindNamed<CollectibleConfig>("MedusaPickup");
    // Sets both amounts anew on each visit, so the result of one visit does not depend on what an
    // earlier one charged. Moving Ann back to the origin ends the visit.
    const auto visit = [&](int rebirths, int64_t cash, int ticks = 2 * kTicksPerSecond) {
        progress.RebirthCount = rebirths;
        progress.Cash = cash;
        Place(ann_, {40, 0, 0});
        match_.Step(ticks);
        Place(ann_, {0, 0, 0});
    };

    // This visit lacks both rebirths and cash but reports only the rebirths, which shows the order
    // of the checks. The next has enough rebirths and is one short in cash.
    visit(price.RebirthRequired - 1, 0);
    visit(price.RebirthRequired, price.CashCost - 1);
    EXPECT_THAT(match_.Values(&EventOnCollectiblePickupError::Error),
                ElementsAre(CollectiblePickupError::NotEnoughRebirth, CollectiblePickupError::NotEnoughCash));

    // Two visits of about a second would together outlast the wait, but neither does so alone.
    for (int i = 0; i < 2; ++i) visit(price.RebirthRequired, price.CashCost, kTicksPerSecond);
    EXPECT_EQ(match_.Count<EventCollectItem>(), 0) << "leaving starts the wait again";
    // Cash is full again on the second visit, so it is not the price that stops it.
    for (int i = 0; i < 2; ++i) visit(price.RebirthRequired, price.CashCost);
    EXPECT_EQ(match_.Count<EventCollectItem>(), 1) << "the second visit gives nothing";
}

TEST_F(WeaponInventoryTest, ATrapCountsAgainstTheLimitUntilItHasSprungAndGone) {
    // The first three visits each give a trap, and the fourth is refused because three is the
    // limit.
    for (int i = 0; i < 4; ++i) {
        Place(ann_, {50, 0, 0});
        match_.Step(2 * kTicksPerSecond);
        Place(ann_, {0, 0, 10});
    }
    EXPECT_THAT(match_.Values(&EventOnCollectiblePickupError::Error),
                ElementsAre(CollectiblePickupError::MaximumQuantityPurchased));

    Select(2);
    Attack();
    const EntityHandle trap = frame_.First<Mantrap>();
    const FixedVector3 jaws = PositionOf(trap);
    // Ann stands in her own trap and does not spring it.
    Place(ann_, jaws);
    EXPECT_EQ(match_.Count<EventOnPlayerTrapped>(), 0);

    // Bob starts 0.4 off the centre and tries to walk on, yet must end up exactly at the centre:
    // the trap pulls him in as well as holding him.
    Place(bob_, jaws + FixedVector3{0.4_fx, 0, 0});
    match_.Hands(kBob).Move(FixedVector3::Forward());
    match_.Step(kTicksPerSecond);
    EXPECT_EQ(PositionOf(bob_).XZ(), jaws.XZ());
    EXPECT_TRUE(WaitOut<IsBlockMoving>(bob_));
    EXPECT_FALSE(frame_.Exists(trap));
    // Laying the trap sends no change. The count falls from 3 to 2 only once the sprung trap is
    // gone.
    EXPECT_THAT(match_.Values(&EventOnLimitedWeaponCollectibleQuantityChanged::CurrentQuantity),
                ElementsAre(1, 2, 3, 2));
}

TEST(WeaponCollectibleQuantityTracker, CountsThreeKindsAndForgetsAVacatedEntry) {
    WeaponCollectibleQuantityTracker tracker;
    // Kinds 1, 2 and 3 take the three entries, so 4 finds no room and is dropped without an error.
    // The second 3 adds to its existing entry, making 2.
    for (const int id : {1, 2, 3, 4, 3}) tracker.AddWeapon(id, 1);
    EXPECT_EQ(tracker.GetWeaponQuantity(4), 0);

    // Vacates the entry of kind 1, and the kinds stored after it must still be found past the gap.
    tracker.RemoveWeapon(1, 1);
    EXPECT_EQ(tracker.GetWeaponQuantity(3), 2);
    tracker.RemoveWeapon(3, 2);
    EXPECT_EQ(tracker.GetWeaponQuantity(3), 0);
    EXPECT_EQ(tracker.GetWeaponQuantity(2), 1);
}

TEST(CollectibleSpawnTest, APointWithNothingToChooseFromCreatesNothing) {
    // Covers both ways of having no choice: a config with an empty list, and no config at all.
    TestMatch match(R"({"Settings": {"Base": "FighterSettings"}, "Nodes": [
      {"Components": {"EntityTransform2D": {}, "CollectibleSpawnPoint": {"Config": {"Collectibles": []}}}},
      {"Components": {"EntityTransform2D": {}, "CollectibleSpawnPoint": {}}}]})");
    match.Step();
    EXPECT_FALSE(match.Frame().First<Collectible>());
}

TEST(WeaponContentTest, WeaponConfigsThatCouldNeverWorkAreRefusedWhenTheyLoad) {
    // Pairs an asset with a part of the error it must cause. The lists hold seven weapons, one
    // more than the six slots, and index 7 is likewise one past the last. The others pair a type
    // with a config or capability of another kind, or leave out an asset that the capability
    // needs.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Base": "BatOnly", "DefaultWeapons": ["Bat", "Bat", "Bat", "Bat", "Bat", "Bat", "Bat"]})",
         "DefaultWeapons: expected at most 6"},
        {R"({"Base": "BatOnly", "DefaultAdminsWeapons": ["Bat", "Bat", "Bat", "Bat", "Bat", "Bat", "Bat"]})",
         "DefaultAdminsWeapons: expected at most 6"},
        {R"({"Base": "BatOnly", "DefaultWeaponIndex": 7})", "DefaultWeaponIndex: expected a slot from 0 to 6"},
        {R"({"Type": "WeaponGravityBoostConfig", "WeaponBoostType": "Run"})",
         "expected the type of a WeaponRunBoostConfig"},
        {R"({"Type": "WeaponRunBoostConfig", "WeaponBoostType": "Invisible"})",
         "expected the type of a WeaponInvisibleBoostConfig"},
        {R"({"Type": "WeaponSpec", "WeaponType": "MeleeAttack", "WeaponCapability": {"Type": "WeaponBeeCapabilityConfig"}})",
         "WeaponCapability: expected a WeaponMeleeAttackCapabilityConfig"},
        {R"({"Type": "WeaponSpec", "WeaponType": "RangeAttack"})",
         "WeaponCapability: expected a WeaponRangeAttackCapabilityConfig"},
        {R"({"Type": "WeaponSpec", "WeaponType": "RangeAttack", "WeaponCapability": {"Type": "WeaponPullRopeCapabilityConfig"}})",
         "RopeEntityPrototype: expected the name of an asset"},
        {R"({"Type": "WeaponSpec", "WeaponType": "PassiveBoost", "WeaponCapability": {"Type": "WeaponBoostCapabilityConfig"}})",
         "WeaponBoostConfig: expected the name of an asset"},
        {R"({"Type": "WeaponSpec", "WeaponType": "Deployable", "WeaponCapability": {"Type": "WeaponMantrapCapabilityConfig"}})",
         "ArmedMantrap: expected the name of an asset"}};
    for (const auto& [asset, message] : cases) {
        const std::string map = fmt::format(R"({{"Assets": {{"Bad": {}}}}})", asset);
        // The match is built inside a lambda because ThrowsMessage has to call the code itself to
        // catch the exception.
        EXPECT_THAT([&map] { TestMatch match(map); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)))
            << asset;
    }
}

}  // namespace
}  // namespace zovu::simulation
