/*
 * Drives scene loading through the booted game and through a loader built by hand, and checks the
 * progress reports, the analytics events and what happens to overlapping and slow loads. The
 * fixture writes an empty Field scene for the tests to load. TakeEvents drains the shared fake
 * analytics log, so a check sees just what was reported since the previous call.
 */
#include "client/shell/loading/LoadingScreen.h"
#include "client/shell/loading/SceneLoaderManager.h"
#include "client/shell/save/CurrencyManager.h"
#include "client/shell/save/GameManager.h"
#include "tests/client/support/GameTest.h"
#include "tests/support/services/FakeAnalytics.h"
#include "tests/support/services/FakeSavedGames.h"

namespace zovu::client {
namespace {

using namespace engine;
using namespace services;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class SceneLoaderManagerTest : public GameTest {
protected:
    SceneLoaderManagerTest() { WriteContent("scenes/Field.json", "{}"); }

    /// The loader's own reports since the last call.
    static std::vector<std::string> TakeEvents() {
        // The exchange empties the shared log as it reads, so events dropped by the filter below
        // are gone for later calls too.
        std::vector<std::string> events = std::exchange(FakeAnalytics::Instance().Events, {});
        std::erase_if(events, [](const std::string& event) {
            return !event.starts_with("scene_load") && event.find("_init_") == std::string::npos;
        });
        return events;
    }
};

TEST_F(SceneLoaderManagerTest, TheGameBootsIntoTheMenuWithNobodySignedIn) {
    Boot();
    EXPECT_FALSE(IsShown("LoadingScreen"));
    EXPECT_NE(GameManager::Instance(), nullptr);
    EXPECT_THAT(TakeEvents(), ElementsAre("scene_load_start", "debugconsole_init_start", "debugconsole_init_fail",
                                          "gpg_init_start", "gpg_init_fail", "scene_load_success"));
    EXPECT_THAT(log_.Errors(), IsEmpty());
}

TEST_F(SceneLoaderManagerTest, TheBarWalksItsBandsAndIsFullBeforeTheSceneAppears) {
    Boot();
    SceneLoaderManager& loader = *SceneLoaderManager::Instance();
    std::vector<int> permilles;
    // Progress is kept in rounded thousandths, so 0.715 becomes 715 and the list below can be
    // compared exactly.
    QObject::connect(&loader, &SceneLoaderManager::OnSceneLoadProgress,
                     [&](const QString&, float progress) { permilles.push_back(qRound(progress * 1000)); });

    loader.LoadScene("Field");
    // Asked for while Field is still loading, so it is refused with a warning and Field carries
    // on.
    loader.LoadScene("Menu");
    EXPECT_THAT(log_.Warnings(), Contains(HasSubstr("already in progress. Cannot load Menu")));
    EXPECT_EQ(PropertyOf("LoadingScreen/bar", "value"), 0);

    ASSERT_TRUE(AdvanceUntil([] { return SceneManager::Instance().IsLoaded("Field"); }));
    EXPECT_EQ(PropertyOf("LoadingScreen/bar", "value"), 1);
    EXPECT_THAT(permilles, ElementsAre(300, 700, 700, 715, 730, 745, 760, 775, 790, 805, 820, 835, 850, 950, 950, 975,
                                       1000, 1000));
    AwaitScene("Field");
}

TEST_F(SceneLoaderManagerTest, TheCloudIsReadAtTheStartAndNotAgain) {
    FakeSavedGames& cloud = FakeSavedGames::Instance();
    // With Current set before the boot, the session counts as signed in, and the cloud save is
    // read during the first load.
    cloud.Session().Current = cloud.Session().Choice;
    cloud.Games["GameSave"] = R"({"keys":["Coins"],"values":["12"]})";
    Boot();
    EXPECT_EQ(CurrencyManager::Instance().LoadCoins(), 12);
    // Drops the boot's events, so they cannot satisfy the check made after the second load.
    TakeEvents();

    SceneLoaderManager::Instance()->LoadScene("Field");
    AwaitScene("Field");
    EXPECT_EQ(cloud.Reads, 1);
    EXPECT_THAT(TakeEvents(), Contains("gpg_init_success"));
}

TEST_F(SceneLoaderManagerTest, ASlowLoadIsForcedAndItsLateEndLeavesTheNextLoadAlone) {
    SceneObject& object = SceneObject::Create("Loader");
    const auto& screen = object.CreateChild("Panel").Add<LoadingScreen>();
    // The wait of 20 seconds is longer than the limit of 15, so the timeout comes first and forces
    // the scene in.
    auto& loader = object.Add<SceneLoaderManager>(LoadingSettings{.MaxLoadingTime = 15, .AdditionalWaitTime = 20});
    loader.LoadScene("Field");
    Advance(15);
    EXPECT_FALSE(SceneManager::Instance().IsLoaded("Field"));
    Advance(1);
    EXPECT_TRUE(SceneManager::Instance().IsLoaded("Field"));
    EXPECT_FALSE(loader.IsLoading() || screen.IsShown());
    EXPECT_THAT(log_.Warnings(), Contains(HasSubstr("Loading timed out after 15s!")));
    EXPECT_THAT(TakeEvents(), Contains("scene_load_fail_force_loaded"));

    loader.LoadScene("Field");
    // The first load began 16 seconds ago, so its 20 second wait would run out about 4 seconds
    // into these 10; a leftover of it would end the second load early.
    Advance(10);
    EXPECT_TRUE(loader.IsLoading() && screen.IsShown());
    EXPECT_THAT(TakeEvents(), Not(Contains("scene_load_success")));
}

}  // namespace
}  // namespace zovu::client
