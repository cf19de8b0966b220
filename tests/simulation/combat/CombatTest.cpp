/*
 * Sets up the scene that the combat tests share and the helpers that act on it. The constructor
 * puts Ann at the origin with Bob 1.5 in front of her; the other targets stand along x, at 20, 30,
 * 40 and 50, so that a test can move Ann to one without the others in reach. Equip, Select and
 * Attack go through commands and input like a real player's, while Place writes the transform
 * directly.
 */
#include "tests/simulation/combat/CombatTest.h"

#include "simulation/schema/combat/CombatCommands.h"
#include "simulation/schema/combat/WeaponComponents.h"
#include "simulation/schema/combat/WeaponConfigs.h"
#include "simulation/schema/steal/StealPlayerComponents.h"

namespace zovu::simulation {
namespace {

constexpr const char* kMap = R"({
  "Settings": {"Base": "FighterSettings"},
  "Nodes": [
    {"Box": [200, 1, 200], "Position": [0, -0.5, 0]},
    {"Box": [1, 4, 4], "Position": [-5, 2, 0]},
    {"Name": "Dummy", "Template": "TutorialDummy", "Position": [20, 0, 1.5]},
    {"Name": "Ball", "Sphere": 0.5, "Position": [30, 0.5, 1.5],
     "Components": {"DynamicBody": {}, "ForceReceiver": {"ForceLimit": 100, "IgnoreY": true}}},
    {"Name": "Medusa", "Template": "MedusaPedestal", "Position": [40, 0, 0]},
    {"Components": {"EntityTransform2D": {"Position": [50, 0]},
                    "CollectibleSpawnPoint": {"Config": {"Collectibles": ["MantrapPickup"]}}}}]})";

}  // namespace

CombatTest::CombatTest() : match_(kMap) {
    for (const EntityHandle character : {ann_, bob_}) {
        frame_.Add(character, StealPlayerProgressionComponent{.RebirthCount = 9, .Cash = 1'000'000});
    }
    Place(ann_, {0, 0, 0});
    Place(bob_, {0, 0, 1.5_fx});
    // Drops the events of joining and placing, so that a test's event lists hold only what it
    // caused.
    match_.ClearEvents();
}

void CombatTest::Equip(std::string_view weapon) {
    auto& inventory = frame_.Get<WeaponInventory>(ann_);
    // Read before the weapon is collected, since collecting fills this slot.
    const uint8_t slot = inventory.FindFreeSlot().value();
    inventory.CollectWeapon(frame_, ann_, RefTo(*TestAssets().FindNamed<WeaponSpec>(weapon)));
    Select(slot);
}

void CombatTest::Select(uint8_t slot) {
    match_.Command(kAnn, CommandChangeEquippedWeapon{.NewWeaponIndex = slot});
}

void CombatTest::Attack(int heldTicks) {
    match_.Hands(kAnn).HoldAttack();
    match_.Step(heldTicks);
    match_.Step();
}

void CombatTest::Place(EntityHandle character, const FixedVector3& position) {
    // Replaces the whole transform, so any earlier rotation is lost too. The three ticks count
    // towards every timer that is running.
    frame_.Get<EntityTransform>(character) = {position};
    match_.Step(3);
}

}  // namespace zovu::simulation
