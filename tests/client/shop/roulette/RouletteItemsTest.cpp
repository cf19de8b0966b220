/*
 * Follows a set of prizes from its JSON to a drawn item. Parsing refuses bad entries; filtering
 * drops what the player owns and rescales the remaining weights to chances out of 100; the lists
 * are then joined into one, with coins either listed singly or grouped, and a draw from 0 to 100
 * walks it. Filtering reads the player's owned skins and emojis, so the tests make their purchases
 * before it.
 */
#include "client/shop/roulette/RouletteItems.h"
#include "client/skins/OwnedSkins.h"
#include "client/views/emotes/OwnedEmotes.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/storage/Content.h"
#include "platform/engine/text/Localization.h"
#include "platform/engine/text/Term.h"
#include "tests/client/support/ClientTest.h"

namespace zovu::client::roulette {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::FloatEq;

class RouletteItemsTest : public ClientTest {
protected:
    // The weight becomes DropChance as it is, without rescaling, so the draw test uses weights
    // that already add up to 100.
    static RouletteItem Weighted(float weight, QString name = {}) {
        return {.Kind = RewardType::Skin, .DropChance = weight, .ItemName = std::move(name)};
    }

    // The conversion also checks weights and names, and throws JsonError when one is refused.
    static RouletteItemsAsset Asset(const QString& json) {
        return JsonReader::Parse(json.toStdString()).As<RouletteItemsAsset>();
    }
};

TEST_F(RouletteItemsTest, TheDrawWalksTheWeightsAndFallsBackToTheFirst) {
    const std::vector<RouletteItem> items{Weighted(25, "a"), Weighted(25, "b"), Weighted(50, "c")};
    // An entry covers its start but not its end: a runs from 0 to below 25, b from 25 to below 50,
    // c from 50 to below 100. At 100 no entry matches, and the first is returned.
    const std::vector<std::pair<float, const char*>> cases{{0, "a"},  {24.99f, "a"}, {25, "b"}, {49.9f, "b"},
                                                           {50, "c"}, {99.9f, "c"},  {100, "a"}};
    for (const auto& [r, expected] : cases) {
        EXPECT_EQ(RouletteProvider::PickByDraw(items, r)->ItemName, expected) << r;
    }
    // With no items there is no first to fall back to, so the result is empty.
    EXPECT_FALSE(RouletteProvider::GetRandomItemForRoulette({}));
    // All weights 0: every chance is 0 and the draw still yields the first.
    RouletteLists zero;
    zero.Skins = {Weighted(0, "a"), Weighted(0, "b")};
    // The weights add up to 0, so dividing by their sum would give NaN; the chances have to come
    // out as 0 instead.
    RouletteProvider::CalculateChances(zero);
    EXPECT_THAT(zero.Skins[0].DropChance, FloatEq(0));
    EXPECT_EQ(RouletteProvider::PickByDraw(zero.Skins, 0)->ItemName, "a");
    EXPECT_THAT(RouletteProvider::GetGeneralChance(zero.Skins, zero.Skins), FloatEq(0));
    // The upper end of the draw is included.
    Random::Script({0.99999999});
    EXPECT_EQ(RouletteProvider::GetRandomItemForRoulette(items)->ItemName, "a");
}

TEST_F(RouletteItemsTest, OwnedPrizesDropOutAndTheRestShareAHundred) {
    RouletteItemsAsset asset = Asset(R"({"Name": "T", "defaultCoinsName": "Roulette.Coins",
        "defaultCoinsSprite": "coin",
        "skins": [{"Name": "Prize.Cap", "DropChance": 1, "MeshReference": "Hat_Cap_001"},
                  {"Name": "Prize.Top", "DropChance": 1, "MeshReference": "Hat_Top_001"}],
        "coins": [{"DropChance": 1, "Value": 10}, {"DropChance": 2, "Value": 20}, {"DropChance": 3, "Value": 30}],
        "emojies": [{"Name": "Prize.Cool", "DropChance": 2, "EmojiName": "Cool"}]})");
    asset.emojies.push_back({.DropChance = 2, .EmojiName = "Nobody"});  // content refuses it; a draw copes
    // Both purchases come before the filtering: the top hat leaves with its weight of 1 and Cool
    // with its weight of 2.
    OwnedSkins::PurchaseSkin("Hat_Top_001");
    EmojiProvider::Instance().PurchaseEmoji("Cool");
    const RouletteLists lists = RouletteProvider::GetFilteredRouletteItems(asset);
    ASSERT_EQ(lists.Skins.size(), 1u);
    EXPECT_EQ(lists.Skins[0].ItemName, "Hat_Cap_001");
    ASSERT_EQ(lists.Emojies.size(), 1u);  // an emoji unknown to the database stays, with no model
    EXPECT_TRUE(lists.Emojies[0].Model.isEmpty());
    // Weights 1 + 1 + 2 + 3 + 2 = 9 in all.
    EXPECT_THAT(lists.Skins[0].DropChance, FloatEq(100.f / 9));
    // A weight of 3 out of 9 gives 33.33, and the cap's weight of 1 gives 11.11.
    EXPECT_THAT(lists.Coins[2].DropChance, FloatEq(300.f / 9));

    // Ungrouped, the cap and the emoji come first with a value of 0, then the three coin amounts
    // singly.
    const auto flat = RouletteProvider::CreateRouletteItems(lists, false, asset);
    std::vector<int> values;
    for (const RouletteItem& item : flat) values.push_back(item.Value);
    EXPECT_THAT(values, ElementsAre(0, 0, 10, 20, 30));
    // Grouped, the three coin entries become one. Its chance is their sum, (1 + 2 + 3) / 9 or
    // 66.67, and its value is 0 because it covers several amounts.
    const auto grouped = RouletteProvider::CreateRouletteItems(lists, true, asset);
    ASSERT_EQ(grouped.size(), 3u);
    EXPECT_EQ(grouped[2].Kind, RewardType::Coins);
    EXPECT_EQ(grouped[2].Value, 0);
    EXPECT_THAT(grouped[2].DropChance, FloatEq(600.f / 9));
    // The share of one kind within the whole list: the ungrouped entries give the same 66.67 as
    // the grouped one.
    EXPECT_THAT(RouletteProvider::GetGeneralChance(flat, lists.Coins), FloatEq(600.f / 9));

    // With both skins owned, a set of skins alone has nothing to offer, while the full set still
    // has its coins.
    OwnedSkins::PurchaseSkin("Hat_Cap_001");
    RouletteItemsAsset onlySkins = asset;
    onlySkins.coins.clear();
    onlySkins.emojies.clear();
    EXPECT_FALSE(RouletteProvider::OffersAnything(onlySkins));
    EXPECT_TRUE(RouletteProvider::OffersAnything(asset));
}

TEST_F(RouletteItemsTest, ASetWithABadWeightOrNameIsRefused) {
    // Each set is paired with a word its error must contain, so that a refusal for some other
    // reason does not pass. The first skin lacks a Name too, yet it is the weight that has to be
    // reported.
    const std::vector<std::pair<const char*, const char*>> cases{
        {R"({"skins": [{"DropChance": 0, "MeshReference": "Hat_Cap_001"}]})", "DropChance"},
        {R"({"coins": [{"DropChance": -1, "Value": 5}]})", "DropChance"},
        {R"({"skins": [{"Name": "N", "DropChance": 1, "MeshReference": "Hat_Nothing"}]})", "skins"},
        {R"({"skins": [{"Name": "N", "DropChance": 1, "MeshReference": "Body_Yellow_001"}]})", "default body"},
        {R"({"emojies": [{"Name": "N", "DropChance": 1, "EmojiName": "Nothing"}]})", "emojies"},
        {R"({"animations": [{"Name": "N", "DropChance": 1, "AnimationName": "Nothing"}]})", "animations"},
        // A skin, an emoji or an emote that the won dialog would name by its kind alone.
        {R"({"skins": [{"DropChance": 1, "MeshReference": "Hat_Cap_001"}]})", "Name"},
        {R"({"emojies": [{"DropChance": 1, "EmojiName": "Cool"}]})", "Name"},
        {R"({"animations": [{"DropChance": 1, "AnimationName": "Disco"}]})", "Name"},
    };
    for (const auto& [json, what] : cases) {
        try {
            Asset(json);
            // Reached when the set was accepted, as a refusal leaves through the exception.
            ADD_FAILURE() << json;
        } catch (const JsonError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(what)) << json;
        }
    }
}

TEST_F(RouletteItemsTest, TheShippedSetsOfferEveryKindAndNoMatchEmote) {
    const auto& sets = RouletteSets::Instance().Sets;
    ASSERT_GE(sets.size(), 3u);
    EXPECT_THAT(log_.Errors(), testing::IsEmpty());
    // Names that no shipped set may offer, neither as an emoji nor as an emote.
    const std::vector<QString> everyMatch{"Wave", "Floss", "Hooray", "Smile", "Laugh", "Cry", "Angry"};
    for (const RouletteItemsAsset& set : sets) {
        SCOPED_TRACE(set.Name.toStdString());
        EXPECT_GE(set.skins.size(), 4u);
        EXPECT_GE(set.emojies.size(), 2u);
        EXPECT_GE(set.animations.size(), 1u);
        EXPECT_GE(set.coins.size(), 2u);
        EXPECT_GE(set.gems.size(), 1u);
        for (const auto& emoji : set.emojies) EXPECT_THAT(everyMatch, testing::Not(testing::Contains(emoji.EmojiName)));
        for (const auto& emote : set.animations) {
            EXPECT_THAT(everyMatch, testing::Not(testing::Contains(emote.AnimationName)));
        }
        EXPECT_FALSE(engine::Term(set.defaultSkinName).Text().isEmpty());
        // Listed ungrouped, so that each prize is met singly. Coins and gems are passed over; for
        // the other kinds Name has to be a key that the localization knows.
        for (const RouletteItem& prize :
             RouletteProvider::CreateRouletteItems(RouletteProvider::GetFilteredRouletteItems(set), false, set)) {
            if (prize.Kind == RewardType::Coins || prize.Kind == RewardType::Gems) continue;
            EXPECT_TRUE(Localization::Instance().Has(prize.Name)) << prize.ItemName.toStdString();
        }
    }
}

}  // namespace
}  // namespace zovu::client::roulette
