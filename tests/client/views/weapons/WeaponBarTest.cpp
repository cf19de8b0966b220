/*
 * Checks how the weapon bar, the held models and the polled displays follow the inventory in a
 * match. The fixture arms both players alike, input arrives as taps, keys or attacks, and after
 * some steps the tests read the interface's properties and the scene's models. The last test needs
 * no match and works on a catalogue of display data directly.
 */
#include <gmock/gmock.h>

#include "client/session/input/UI_Controls.h"
#include "client/views/weapons/polled/InventoryUIManager.h"
#include "client/views/weapons/polled/InventoryWeaponSlotBehaviour.h"
#include "client/views/weapons/polled/ReloadWeaponUIBehaviour.h"
#include "client/views/weapons/polled/WeaponVisualController.h"
#include "platform/engine/render/components/ModelRenderer.h"
#include "simulation/schema/combat/WeaponComponents.h"
#include "tests/client/views/weapons/ArmouryTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using namespace simulation;

using WeaponBarTest = ArmouryTest;

TEST_F(WeaponBarTest, AKeyOrATapDrawsAWeaponWithItsControlsAndASecondPutsItAway) {
    PlayArmed({"Bat", "Rope", "RunBoost"});
    EXPECT_EQ(HeldModel(Player()), "HeldBat");
    EXPECT_EQ(HeldModel(*rival_), "HeldBat");
    EXPECT_TRUE(PropertyOf("weaponSlot1", "selected").toBool());
    EXPECT_TRUE(IsShown("attackButton"));
    EXPECT_FALSE(IsShown("weaponSlot4"));

    // A tap on another slot swaps weapons in one go, and with them the controls: the bat's attack
    // button gives way to the rope's aim zone. The rival's model is read as well, to show that the
    // local choice does not leak to the other character.
    Tap("weaponSlot2");
    Step(4);
    EXPECT_EQ(HeldModel(Player()), "HeldRope");
    EXPECT_EQ(HeldModel(*rival_), "HeldBat");
    EXPECT_FALSE(PropertyOf("weaponSlot1", "selected").toBool());
    EXPECT_TRUE(PropertyOf("weaponSlot2", "selected").toBool());
    EXPECT_FALSE(IsShown("attackButton"));
    EXPECT_TRUE(IsShown("aimZone"));

    // Slot 2 is already drawn, so choosing it again puts the rope away and leaves the hand empty,
    // rather than going back to the bat.
    Draw(2);
    EXPECT_EQ(HeldModel(Player()), "");
    EXPECT_FALSE(PropertyOf("weaponSlot2", "selected").toBool());
    EXPECT_FALSE(IsShown("aimZone"));

    // Switching the inventory off has to block the keys too: with the bar merely hidden, Draw(3)
    // would still change what is held.
    UI_Controls::Instance()->ToggleWeaponInventory(false);
    Draw(3);
    EXPECT_FALSE(IsShown("weaponBar"));
    EXPECT_EQ(HeldModel(Player()), "");
}

TEST_F(WeaponBarTest, ASlotCountsItsCooldownDownAndEmptiesWithItsWeapon) {
    PlayArmed({"Bat", "Mantrap"});
    Attack();
    Advance(0.3);
    // The text gives the seconds left and the property the share left. About 0.35 s at about 0.5
    // means a cooldown of roughly 0.7 s, so it is over after 0.3 + 0.5 = 0.8 s.
    EXPECT_NEAR(TextOf("weaponSlot1/cooldown").toDouble(), 0.35, 0.11);
    EXPECT_NEAR(PropertyOf("weaponSlot1", "cooldown").toDouble(), 0.5, 0.1);
    Advance(0.5);
    EXPECT_EQ(PropertyOf("weaponSlot1", "cooldownText").toString(), "");
    EXPECT_EQ(PropertyOf("weaponSlot1", "cooldown").toDouble(), 0);

    // One attack uses the trap up, so its slot, its button and its model all go, while the bat
    // stays in slot 1 undrawn.
    Draw(2);
    Attack();
    EXPECT_FALSE(IsShown("weaponSlot2"));
    EXPECT_FALSE(IsShown("attackButton"));
    EXPECT_EQ(HeldModel(Player()), "");
}

TEST_F(WeaponBarTest, ThePolledDisplaysFollowTheWeaponsThatTheTemplateLists) {
    PlayArmed({"Bat", "Rope"});
    Frame().Get<WeaponInventory>(Player().Entity()).Weapons[1].WeaponSpec = {AssetIdOf("Rope")};
    SceneObject& hud = SceneObject::Create("PolledHud");
    // SlotIndex counts from zero, as Weapons[1] above does, whereas the marker reads 2 for this
    // same slot and 0 before the click.
    auto& button = hud.Add<InventoryWeaponSlotBehaviour>(InventoryWeaponSlotBehaviour::Settings{.SlotIndex = 1});
    const auto& marker = hud.Add<InventoryUIManager>();
    const auto& reload = hud.Add<ReloadWeaponUIBehaviour>();
    SceneObject& hand = Player().Object().CreateChild("WeaponAttachPoint");
    Player().Object().Add<WeaponVisualController>(WeaponVisualController::Settings{});
    Step(4);
    EXPECT_EQ(button.Icon(), "WeaponRope");
    EXPECT_FALSE(button.IsSelected());
    EXPECT_EQ(marker.SelectedSlot(), 0);
    EXPECT_EQ(reload.Fill(), 1);
    EXPECT_EQ(hand.Require<ModelRenderer>().ModelName(), "HeldRope");
    EXPECT_LT(hand.Children().front()->LocalScale().x(), 1);

    button.OnClick();
    Advance(0.5);
    EXPECT_TRUE(button.IsSelected());
    EXPECT_EQ(marker.SelectedSlot(), 2);
    EXPECT_THAT(hand.Children(), testing::IsEmpty());
}

TEST_F(WeaponBarTest, OfTwoEntriesOfTheCatalogueTheLaterCountsAndGoesFirst) {
    const WeaponSpecRef bat{AssetIdOf("Bat")};
    WeaponDisplayData catalogue;
    catalogue.AddWeaponMapping({.WeaponSpec = "Bat", .Icon = "Old"});
    catalogue.AddWeaponMapping({.WeaponSpec = "Bat", .Icon = "New"});
    // An entry without a weapon is not kept, hence two mappings after three additions.
    catalogue.AddWeaponMapping({.Icon = "Nameless"});
    EXPECT_EQ(catalogue.GetAllMappings().size(), 2u);
    EXPECT_EQ(catalogue.GetWeaponIcon(bat), "New");
    EXPECT_EQ(catalogue.GetWeaponDisplayData(bat)->GetDisplayName().Text(), "Unknown Weapon");

    // Removal takes one entry at a time, the latest first, so "Old" shows through again. The third
    // call finds nothing left and returns false.
    EXPECT_TRUE(catalogue.RemoveWeaponMapping(bat));
    EXPECT_EQ(catalogue.GetWeaponIcon(bat), "Old");
    EXPECT_TRUE(catalogue.RemoveWeaponMapping(bat));
    EXPECT_FALSE(catalogue.RemoveWeaponMapping(bat));
}

}  // namespace
}  // namespace zovu::client
