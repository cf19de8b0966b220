/*
 * Takes pictures of the courses, their windows and their level cards. Most tests write a save
 * first and then start the level, so that the scene opens at a chosen checkpoint without a run up
 * to it.
 */
#include "client/session/camera/CameraTimelineController.h"
#include "client/views/courses/SkinPerRespawnSaveProvider.h"
#include "client/views/levels/LevelSaver.h"
#include "client/views/results/GameResultController.h"
#include "platform/engine/storage/Json.h"
#include "platform/engine/storage/Preferences.h"
#include "tests/client/support/CourseTest.h"

namespace zovu::client {
namespace {

class CourseScreens : public CourseTest {
protected:
    void ShowFromCheckpoint(const QString& map, int checkpoint) {
        // Has to come before Play, since the level takes its checkpoint and time from the save at
        // the start.
        LevelSaver::Save(map, {.CheckPoint = checkpoint, .CurrentTimeInSeconds = 47});
        Play(map);
        Screenshot("play-" + map);
    }
};

TEST_F(CourseScreens, IntroAndRespawn) {
    ShowFromCheckpoint("CourseBasics", 2);
    Die();
    Screenshot("respawn");
}

TEST_F(CourseScreens, CandyAndVictory) {
    ShowFromCheckpoint("CourseCandy", 4);
    Finish();
    Screenshot("result-win");
    Tap("claimButton");
    Screenshot("result-claimed");
}

TEST_F(CourseScreens, Lava) {
    ShowFromCheckpoint("CourseLava", 6);
}

TEST_F(CourseScreens, GauntletAndDefeat) {
    ShowFromCheckpoint("Gauntlet", 0);
    // Calls up the defeat screen directly, without playing a run that is lost.
    GameResultController::Instance()->ShowResult(false);
    Screenshot("result-lose");
}

TEST_F(CourseScreens, CountdownsOfTheCoursesWithBots) {
    for (const char* map : {"CourseCandy", "CourseLava"}) {
        Enter(map);
        // Ends the camera's opening animation early instead of waiting for it.
        CameraTimelineController::Instance()->StopAnimation();
        // Within the time that a countdown takes to reach "2", whether there is one or not.
        static_cast<void>(AdvanceUntil([this] { return IsShown("goLabel") && TextOf("goLabel") == "2"; }, 2.5));
        Screenshot(QString("start-") + map);
    }
}

TEST_F(CourseScreens, CheckpointPrize) {
    // A count of 4 plus the two checkpoints reached below makes 6, a multiple of three, at which
    // the prize window opens.
    engine::App().Get<engine::Preferences>().SetString(SkinPerRespawnSaveProvider::kSaveKey,
                                                       engine::ToJson(SkinPerRespawnSave{"Hat_Cowboy_001", 4}));
    PlayCourse();
    Reach(0);
    Reach(1);
    Advance(1.5);
    Screenshot("checkpoint-prize");
}

TEST_F(CourseScreens, LevelCardsWithProgress) {
    // Covers three kinds of card: a record alone, a record with a run in progress, and a run
    // alone. The second record is 3725 s, or 1:02:05, which needs an hours part. Checkpoint 0 is a
    // real checkpoint and so counts as progress.
    LevelSaver::Save("CourseBasics", {.RecordTimeInSeconds = 59});
    LevelSaver::Save("CourseCandy", {.CheckPoint = 4, .RecordTimeInSeconds = 3725});
    LevelSaver::Save("CourseLava", {.CheckPoint = 0});
    Boot();
    Tap("offlineButton");
    Screenshot("levels-progress");
}

}  // namespace
}  // namespace zovu::client
