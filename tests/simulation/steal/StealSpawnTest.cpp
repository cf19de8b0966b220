#include <map>

#include "simulation/schema/steal/StealConfigs.h"
#include "simulation/steal/items/StealDraws.h"
#include "tests/simulation/steal/StealMatch.h"

namespace zovu::simulation {
namespace {

using namespace testing;
using enum PlunderpopRarity;

/// One item a second on a short path. Only the guarantees bring anything but the first.
constexpr std::string_view kShortPath = R"({
    "Settings": {"GameMode": "Steal", "StealSettings": {"EndPoint": [0, 9, 7.5], "PlunderpopSpawnConfig": {
        "SpawnInterval": 1, "LegendarySpawn": 2.5, "MythicSpawn": 5.2,
        "RarityChances": [{"Chance": 1}, {"Rarity": "Legendary", "NotificationTimer": 1}],
        "Memes": [{"Id": 1, "EntityPrototype": "Meme"},
                  {"Id": 2, "Rarity": "Legendary", "EntityPrototype": "Meme"},
                  {"Id": 3, "Rarity": "Mythic", "EntityPrototype": "Meme"}]}}},
    "Nodes": [{"Position": [0, -1, 0], "Box": [40, 2, 40]}]})";

TEST(StealSpawnTest, ItemsComeAtTheirIntervalWithGuaranteesFirstAndVanishAtTheEnd) {
    TestMatch match(kShortPath);
    std::vector<EntityHandle> items;
    std::vector<int> ids;
    match.StepUntil(
        [&] {
            for (const auto [item, state] : match.Frame().Each<StealSlotItemComponent>()) {
                if (std::ranges::count(items, item) > 0) continue;
                items.push_back(item);
                ids.push_back(state.ItemId);
            }
            return false;
        },
        8 * kTicksPerSecond - 10);

    EXPECT_THAT(ids, ElementsAre(1, 1, 2, 1, 1, 2, 3));
    EXPECT_FALSE(match.Frame().Exists(items[4]));
    EXPECT_TRUE(match.Frame().Exists(items[5]));
    EXPECT_THAT(match.Values(&EventOnStealItemNotify::ItemRef),
                ElementsAre(items[2], items[2], items[2], items[5], items[5]));
    EXPECT_THAT(match.Events<EventOnGuaranteedMemeTimerTick>().front(), FieldsAre(1, 4));
}

TEST(StealSpawnTest, DrawsFollowTheWeightsAndLuckRaisesOnlyTheHighestRarities) {
    TestMatch match(kShortPath);
    PlunderpopSpawnConfig catalogue;
    catalogue.RarityChances = {{Epic, 1000}, {Mythic, 4}, {Secret, 1}};
    catalogue.Memes = {{.Id = 0, .Rarity = Mythic, .Weight = 0},
                       {.Id = 1, .Rarity = Mythic, .Weight = 3},
                       {.Id = 2, .Rarity = Mythic},
                       {.Id = 3, .Rarity = Secret}};
    const StealServerConfig server;
    const auto percentages = [&](int luckLevel) {
        match.Frame().GetOrAddSingleton<StealServerComponent>().LuckLevel = luckLevel;
        std::array<double, 4> shares{};
        for (int draw = 0; draw < 4000; ++draw)
            shares[PlunderpopDataHelper::GetRandomStealItem(match.Frame(), &catalogue, &server)->Id] += 1 / 40.0;
        return shares;
    };
    EXPECT_THAT(percentages(0), ElementsAre(0, DoubleNear(60, 3), DoubleNear(20, 3), DoubleNear(20, 3)));
    EXPECT_THAT(percentages(2), ElementsAre(0, DoubleNear(37.5, 3), DoubleNear(12.5, 3), DoubleNear(50, 3)));
    EXPECT_EQ(PlunderpopDataHelper::GetRandomStealItemByRarity(match.Frame(), &catalogue, Epic), nullptr);
}

TEST(StealSpawnTest, AnEntryWhoseTemplateIsNoItemIsRefusedWhenItLoads) {
    for (const char* entry : {R"({"Key": "Odd"})", R"({"Key": "Odd", "EntityPrototype": "Player"})",
                              R"({"Key": "Odd", "ItemType": "LuckyBlock", "EntityPrototype": "Meme"})"}) {
        const std::string map =
            fmt::format(R"({{"Assets": {{"Bad": {{"Base": "StealCatalogue", "Memes": [{}]}}}}}})", entry);
        EXPECT_THAT([&map] { TestMatch match(map); }, ThrowsMessage<ContentError>(HasSubstr("Odd: EntityPrototype")));
    }
}

TEST(StealSpawnTest, LuckPilesUpAndEndsAllAtOnce) {
    StealMatch match;
    match.Join(kAnn);
    match.Command(kAnn, CommandBuyServerLuck{});
    match.Command(kAnn, CommandBuyServerLuck{});
    EXPECT_THAT(match.Events<EventOnStealServerLuckActivated>(),
                ElementsAre(FieldsAre(900, 2, 1), FieldsAre(1800 - kTickSeconds, 4, 2)));

    auto& luck = match.Frame().GetOrAddSingleton<StealServerComponent>();
    luck.LuckTimeRemaining = 2;
    match.ClearEvents();
    match.Step(3 * kTicksPerSecond);
    EXPECT_THAT(match.Values(&EventOnStealServerLuckTimerTick::Timer), ElementsAre(1, 0));
    EXPECT_EQ(match.Count<EventOnStealServerLuckDeactivated>(), 1);
    EXPECT_EQ(luck.LuckLevel, 0);
}

}  // namespace
}  // namespace zovu::simulation
