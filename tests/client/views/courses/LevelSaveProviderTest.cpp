/*
 * Tests what a course saves and restores: checkpoint, running time and best time. A typical test
 * writes a save or plays a course, leaves the match, and then loads the save again. Leaving comes
 * before most of the loads because the time is checked as it stands after the disconnect.
 */
#include "client/session/ConnectionManager.h"
#include "client/views/levels/LevelSaver.h"
#include "client/views/levels/LevelSelection.h"
#include "client/views/pickups/Coin.h"
#include "client/views/timers/LevelTimer.h"
#include "platform/engine/scene/World.h"
#include "tests/client/support/CourseTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using namespace std::chrono_literals;

class LevelSaveProviderTest : public CourseTest {
protected:
    static LevelTimer& Timer() { return *FindComponent<LevelTimer>(); }

    void Leave() {
        ConnectionManager::Disconnect();
        Step(3);
    }
};

TEST_F(LevelSaveProviderTest, ResumesAtTheSavedCheckpointAndTime) {
    // Index 3 means that checkpoints 0 to 3 are visited: four of five, or 80%, with one coin left.
    // The time of 3725 s is 1 h 2 min 5 s; the pattern allows a few more seconds for the start.
    LevelSaver::Save(kYard, {.CheckPoint = 3, .CurrentTimeInSeconds = 3725});
    PlayCourse();

    EXPECT_EQ(StandingAt(), 3);
    EXPECT_EQ(Player().GetVisitedRespawnPositions().size(), 4);
    EXPECT_EQ(TextOf("checkpointBar"), "4/5 (80%)");
    EXPECT_EQ(FindComponents<Coin>().size(), 1);
    EXPECT_THAT(TextOf("runTimer").toStdString(), testing::MatchesRegex("01:02:0[5-9]"));

    Timer().SetValue(61);
    Step(50);
    // Fifty steps of 17 ms add 0.85 s, giving 61.85 s. The save holds whole seconds, and the three
    // steps in Leave do not reach 62, so 61 is expected.
    EXPECT_EQ(Timer().Value(), 61s + 50 * 17ms);
    Leave();
    EXPECT_EQ(LevelSaver::Load(kYard).CurrentTimeInSeconds, 61);
    EXPECT_EQ(LevelSaver::Load(kYard).CheckPoint, 3);
}

TEST_F(LevelSaveProviderTest, ClampsASavedCheckpointToTheLevel) {
    // An index past the end becomes the last one, 4, and a negative one becomes -1, no checkpoint.
    // The corrected value must also be written back.
    for (const auto& [saved, expected] : {std::pair(99, 4), std::pair(-7, -1)}) {
        LevelSaver::Save(kYard, {.CheckPoint = saved});
        PlayCourse();
        EXPECT_EQ(StandingAt(), expected);
        EXPECT_EQ(LevelSaver::Load(kYard).CheckPoint, expected);
        Leave();
    }
}

TEST_F(LevelSaveProviderTest, AFinishKeepsTheBestTimeAndForgetsTheRun) {
    // The rounds build on one another's record: 95 sets it, the slower 120 leaves it at 95, and
    // the faster 59 replaces it.
    for (const auto& [seconds, record] : {std::pair(95, 95), std::pair(120, 95), std::pair(59, 59)}) {
        PlayCourse();
        Reach(0);
        Timer().SetValue(seconds);
        Finish();
        // The clock must stand still after the finish, so this second must not show in the timer.
        Advance(1);
        EXPECT_EQ(Timer().Seconds(), seconds);
        Leave();

        const LevelSave save = LevelSaver::Load(kYard);
        EXPECT_EQ(std::tie(save.CheckPoint, save.CurrentTimeInSeconds, save.RecordTimeInSeconds),
                  std::tuple(-1, 0, record));
    }
}

TEST_F(LevelSaveProviderTest, ARoomOnAnotherLevelLeavesTheSelectedLevelAlone) {
    Boot();
    // The selected level differs from the room's level on purpose; progress has to be saved under
    // the level being played.
    LevelSelection::Instance().SelectedMapping = LevelAssetMapping{.Level = {.SceneName = "CourseLava"}};
    WriteCourse();
    PlayOnline(kYard);
    Reach(0);
    EXPECT_EQ(LevelSaver::Load(kYard).CheckPoint, 0);
    EXPECT_EQ(LevelSaver::Load("CourseLava").CheckPoint, -1);
}

}  // namespace
}  // namespace zovu::client
