#include "client/views/levels/LevelSaver.h"
#include "client/views/results/GameResultController.h"
#include "tests/client/support/CourseTest.h"

namespace zovu::client {
namespace {

class CourseScreens : public CourseTest {
protected:
    void ShowFromCheckpoint(const QString& map, int checkpoint) {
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
    GameResultController::Instance()->ShowResult(false);
    Screenshot("result-lose");
}

TEST_F(CourseScreens, LevelCardsWithProgress) {
    LevelSaver::Save("CourseBasics", {.RecordTimeInSeconds = 59});
    LevelSaver::Save("CourseCandy", {.CheckPoint = 4, .RecordTimeInSeconds = 3725});
    LevelSaver::Save("CourseLava", {.CheckPoint = 0});
    Boot();
    Tap("offlineButton");
    Screenshot("levels-progress");
}

}  // namespace
}  // namespace zovu::client
