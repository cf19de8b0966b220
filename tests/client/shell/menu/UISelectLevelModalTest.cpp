/*
 * Taps through the level lists and checks how a chosen level is started: online with anybody,
 * online with friends, or offline. The fixture turns the manager's online request into a word, and
 * TakeStart combines it with the visible loading view and the selected scene into one string.
 * Further tests cover the order of the solo list, what continuing or starting anew does to a save,
 * quick play, and a scene that fails to load.
 */
#include "client/shell/menu/LevelManager.h"
#include "client/shell/menu/PlayAuto.h"
#include "client/shell/menu/UISelectLevelModal.h"
#include "client/views/levels/LevelSaver.h"
#include "client/views/levels/LevelSelection.h"
#include "platform/engine/scene/content/SceneManager.h"
#include "tests/client/shell/menu/LevelStartTest.h"
#include "tests/support/services/FakeAnalytics.h"

namespace zovu::client {
namespace {

using namespace engine;

class UISelectLevelModalTest : public LevelStartTest {
protected:
    UISelectLevelModalTest() {
        QObject::connect(&play_->Require<LevelManager>(), &LevelManager::OnOnlineRequested,
                         [this](bool isAuto) { online_ = isAuto ? "auto" : "friends"; });
    }

    /// How the selected level has been started: "auto Football", "friends Football" or "offline Football".
    QString TakeStart() {
        // An online request wins over the loading view and is cleared as it is read, so a later
        // start cannot report it again. The selection is not cleared, which is why an untouched
        // menu gives "none CourseBasics".
        const QString way = !online_.isEmpty() ? std::exchange(online_, {}) : IsShown("UILoading") ? "offline" : "none";
        return way + " " + LevelSelection::Instance().SelectedSceneName();
    }

    QString online_;
};

TEST_F(UISelectLevelModalTest, OnlyFriendsAndOnlineOnlyLevelsGoOnline) {
    EXPECT_EQ(TakeStart(), "none CourseBasics");

    Modes().ShowOnlineFriendsLevelsWindow();
    EXPECT_FALSE(IsShown("fastConnectButton"));
    Tap("Football/newGameButton");
    EXPECT_EQ(TakeStart(), "friends Football");
    EXPECT_FALSE(IsShown("UISelectLevelModal"));

    Modes().ShowOnlineLevelsWindow();
    Tap("Plunderpop/newGameButton");
    EXPECT_EQ(TakeStart(), "auto Plunderpop");

    Modes().ShowOnlineLevelsWindow();
    // Hockey is picked from the same online list as Plunderpop, yet it starts offline.
    Tap("Hockey/newGameButton");
    EXPECT_EQ(TakeStart(), "offline Hockey");
    EXPECT_TRUE(AdvanceUntil([] { return SceneManager::Instance().IsLoaded("Hockey"); }));
}

TEST_F(UISelectLevelModalTest, TheCourseThatTeachesOpensTheSoloList) {
    Modes().ShowOfflineLevelsWindow();
    EXPECT_TRUE(TextOf("CourseBasics").contains("First Steps"));
    const QPointF first = CenterOf("CourseBasics");
    for (const char* level :
         {"CourseCandy", "CourseLava", "FallingFloor", "Football", "Gauntlet", "Hockey", "KartRace", "KingOfTheHill"}) {
        const QPointF other = CenterOf(level);
        // Later in reading order means lower down, or in the same row and further to the right.
        EXPECT_TRUE(other.y() > first.y() || (other.y() == first.y() && other.x() > first.x())) << level;
    }
}

TEST_F(UISelectLevelModalTest, TheOfflineListAfterTheFriendsListStartsOffline) {
    Modes().ShowOnlineFriendsLevelsWindow();
    Tap("closeButton");
    Modes().ShowOfflineLevelsWindow();
    // Plunderpop is offered online but not here. The friends choice made before closing must not
    // stick to the next start either.
    EXPECT_FALSE(IsShown("Plunderpop"));
    Tap("KartRace/newGameButton");
    EXPECT_EQ(TakeStart(), "offline KartRace");
}

TEST_F(UISelectLevelModalTest, ContinueKeepsTheRunAndNewGameClearsIt) {
    LevelSaver::Save("CourseCandy", {0, 61, 3725});
    Modes().ShowOnlineFriendsLevelsWindow();
    // The record of 3725 seconds reads 01:02:05, since 1 × 3600 + 2 × 60 + 5 = 3725.
    EXPECT_EQ(TextOf("CourseCandy/record"), "01:02:05");
    EXPECT_FALSE(IsShown("CourseLava/record") || IsShown("CourseLava/continueButton"));
    Tap("CourseCandy/continueButton");
    EXPECT_EQ(TakeStart(), "friends CourseCandy");
    EXPECT_EQ(LevelSaver::Load("CourseCandy"), (LevelSave{0, 61, 3725}));

    Modes().ShowOnlineFriendsLevelsWindow();
    Tap("CourseCandy/newGameButton");
    // A new game resets the first two values to -1 and 0 and keeps the record. A checkpoint of 0
    // still offered the continue button; -1 removes it.
    EXPECT_EQ(LevelSaver::Load("CourseCandy"), (LevelSave{-1, 0, 3725}));
    Modes().ShowOnlineFriendsLevelsWindow();
    EXPECT_FALSE(IsShown("CourseCandy/continueButton"));
}

TEST_F(UISelectLevelModalTest, QuickPlayTakesTheTenthLevelOrElseTheDefault) {
    Modes().ShowOfflineLevelsWindow();
    Tap("fastConnectButton");
    EXPECT_EQ(TakeStart(), "auto Plunderpop");
    EXPECT_THAT(services::FakeAnalytics::Instance().Events,
                testing::ElementsAre("auto_play_click", "auto_clickPlunderpop"));

    // Without Hockey's map there is no tenth level to take, so the same click falls back to
    // CourseBasics, and offline.
    QFile::remove(ContentPath("maps/Hockey.json"));
    play_->Require<PlayAuto>().PlayAutoClick();
    EXPECT_EQ(TakeStart(), "offline CourseBasics");
}

TEST_F(UISelectLevelModalTest, ALevelThatCannotBeLoadedGivesTheMenuBack) {
    Instantiate("shell/SceneLoader");
    // A lone brace is broken JSON and replaces the fixture's valid scene. The map is still there,
    // so the level can be chosen and fails only while loading.
    WriteContent("scenes/Hockey.json", "{");
    Modes().ShowOfflineLevelsWindow();
    Tap("Hockey/newGameButton");
    EXPECT_TRUE(IsShown("LoadingScreen"));

    Advance(2);
    EXPECT_FALSE(IsShown("LoadingScreen") || IsShown("UILoading"));
    EXPECT_TRUE(log_.Contains("Cannot load the scene Hockey"));
}

}  // namespace
}  // namespace zovu::client
