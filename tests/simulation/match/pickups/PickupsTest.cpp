/*
 * Checks how coins and stamina refills appear, are taken and are replaced. A spawner's settings
 * come from a node, while the areas and the game mode come from the map. BringOne then moves a
 * pickup to the player, who never has to walk to it. The areas lie around X = 20, far from the
 * player, so nothing is taken before that.
 */
#include "simulation/schema/movement/MovementComponents.h"
#include "simulation/schema/movement/MovementEvents.h"
#include "simulation/schema/movement/Pickups.h"
#include "tests/simulation/support/Playground.h"

namespace zovu::simulation {
namespace {

using testing::ElementsAre;

// Three coins appear at first although the cap is two, so the first one taken is not replaced.
constexpr std::string_view kCoinSpawner = R"({"Components": {"CoinsSpawnComponent": {"Config": {
    "Base": "Coins", "InitialNumber": 3, "MaxNumber": 2, "SpawnInterval": 1, "CoinsAmount": 7}}}})";

// The position goes in as JSON text. Area holds full widths, so a width of 4 puts coins within 2
// units of the centre.
std::string CoinsAround(std::string_view position, std::string_view mode = "FallingFloor") {
    return fmt::format(
        R"("GameMode": "{}", "CoinsSpawnAreasData": {{"SpawnAreas": [{{"Area": [4, 0, 4], "Position": {}}}]}})", mode,
        position);
}

template <class Pickup>
void BringOne(Playground& match) {
    match.Frame().Get<EntityTransform>(match.Frame().First<Pickup>()).Position = {0.5_fx, 1, 0};
    match.Step();
}

TEST(Coins, GoToOneOfTwoTakersAndAreReplacedOnlyBelowTheCap) {
    Playground match(kCoinSpawner, CoinsAround("[20, 1, 0]"));
    match.Join(kSecondPlayer);
    const auto& spawner = *match.Frame().FindSingleton<CoinsSpawnComponent>();
    for (auto [entity, coin, transform] : match.Frame().Each<CoinComponent, EntityTransform>()) {
        EXPECT_THAT(transform.Position.X, IsNear(20, 2));
    }

    BringOne<CoinComponent>(match);
    match.Step(2 * kTicksPerSecond);
    EXPECT_THAT(match.Values(&EventOnCoinsPickUp::amount), ElementsAre(7));
    EXPECT_EQ(spawner.CurrentNumber, 2);

    BringOne<CoinComponent>(match);
    EXPECT_EQ(match.StepUntil([&] { return spawner.CurrentNumber == 2; }), kTicksPerSecond);
}

TEST(Coins, AnAreaWithoutGroundLowersTheCapToNothing) {
    Playground match(kCoinSpawner, CoinsAround("[20, 6, 0]"));
    match.Step(4 * kTicksPerSecond);
    EXPECT_FALSE(match.Frame().First<CoinComponent>());
    EXPECT_EQ(match.Frame().FindSingleton<CoinsSpawnComponent>()->MaxNumber, 0);
    // Three failures fit the first batch and two the timed tries, which end once the cap has gone
    // from 2 to 0, though four seconds leave time for more.
    EXPECT_EQ(std::ranges::count(match.Log, "Coin spawn attempts exceeded"), 3 + 2);
}

TEST(Coins, InABallGameStayOutOfStaticTriggersThatFallingFloorIgnores) {
    // The trigger reaches from the ground up to height 1 under the whole spawn area, which lies at
    // 1.5.
    constexpr std::string_view kMist =
        R"({"Box": [40, 1, 40], "Position": [20, 0.5, 0], "Collider": {"IsTrigger": true, "Tag": "Mist"}})";
    for (const auto& [mode, isPlaced] : {std::pair("FallingFloor", true), {"Soccer", false}, {"Hockey", false}}) {
        Playground match(fmt::format("{}, {}", kCoinSpawner, kMist), CoinsAround("[20, 1.5, 0]", mode));
        EXPECT_EQ(static_cast<bool>(match.Frame().First<CoinComponent>()), isPlaced) << mode;
    }
}

TEST(Coins, AreNotForCourses) {
    Playground match(kCoinSpawner, CoinsAround("[20, 1, 0]", "Zovu"));
    EXPECT_FALSE(match.Frame().First<CoinComponent>());
}

TEST(StaminaRefills, FillTheBarNoFurtherThanFull) {
    Playground match(R"({"Components": {"StaminaSpawnComponent": {"Config": "StaminaRefills"}}})",
                     R"("StaminaSpawnAreasData": {"SpawnAreas": [{"Position": [20, 1, 0]}]})");
    Fixed64& stamina = match.Own<SprintController>().Stamina;
    stamina = 0.2_fx;
    BringOne<StaminaComponent>(match);
    EXPECT_THAT(stamina, IsNear(0.7_fx, 0.01_fx));
    // The first refill added 0.5 to 0.2. A second one would pass 1, so the bar stops at full.
    BringOne<StaminaComponent>(match);
    EXPECT_EQ(match.Events<EventOnStaminaValueChanged>().back().NormalizedStamina, 1);
    EXPECT_EQ(match.Frame().FindSingleton<StaminaSpawnComponent>()->CurrentNumber, 4);
}

}  // namespace
}  // namespace zovu::simulation
