/*
 * Checks how map files are paired with level data, and how level data reports a name that occurs
 * twice. The maps are content files written by the test, while the levels are handed to the shared
 * LevelSelection through SetLevelData. The second test reads the levels from a content file
 * instead.
 */
#include "client/views/levels/LevelSelection.h"
#include "tests/support/ApplicationTest.h"

namespace zovu::client {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LevelSelectionTest : public engine::ApplicationTest {
protected:
    LevelSelection& selection_ = LevelSelection::Instance();
};

TEST_F(LevelSelectionTest, PairsEachMapWithTheFirstLevelOfItsSceneInOrdinalOrder) {
    for (const char* map : {"attic", "Cellar", "Attic", "Garden"}) WriteContent(QString("maps/%1.json").arg(map), "{}");
    // Maps without level data give an empty result and one logged error, not a failure.
    EXPECT_TRUE(selection_.GetLevelAssetMappings().empty());
    EXPECT_THAT(log_.Errors(), ElementsAre(HasSubstr("Level data is null")));

    // The player counts serve only as marks that tell which level was picked.
    selection_.SetLevelData({.Levels = {{.SceneName = "Cellar", .PlayersCount = 1},
                                        {.SceneName = "ATTIC", .PlayersCount = 2},
                                        {.SceneName = "Attic", .PlayersCount = 3},
                                        {.SceneName = "Roof", .PlayersCount = 4}}});
    std::vector<std::string> pairs;
    for (const LevelAssetMapping& mapping : selection_.GetLevelAssetMappings()) {
        pairs.push_back(fmt::format("{} {}", mapping.MapInfo.Scene, mapping.Level.PlayersCount));
    }
    // Scene names are matched without regard to case, so both attic maps take the first match,
    // "ATTIC" with 2, and the level with 3 is passed over. Garden has no level and Roof has no
    // map, so neither appears. In ordinal order capitals come before small letters, which puts
    // "attic" last.
    EXPECT_THAT(pairs, ElementsAre("Attic 2", "Cellar 1", "attic 2"));
}

TEST_F(LevelSelectionTest, ARepeatedLevelNameGivesAWarning) {
    WriteContent("resources/LevelData.json", R"({"Levels": [{"LevelName": "Level.Football", "SceneName": "A"},
                                                            {"LevelName": "Level.Football", "SceneName": "B"}]})");
    // Both levels stay in the list, and the repeat only causes a warning, which names the level
    // without its "Level." prefix.
    EXPECT_EQ(LevelData::Instance().Levels.size(), 2u);
    EXPECT_THAT(log_.Warnings(), ElementsAre(HasSubstr("Duplicate level name found in LevelData: Football")));
}

}  // namespace
}  // namespace zovu::client
