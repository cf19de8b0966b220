/*
 * Captures the online and friends level lists with two levels saved, one with a checkpoint and a
 * record of 95 seconds, the other with just a record of 3725.
 */
#include "client/views/levels/LevelSaver.h"
#include "tests/client/shell/menu/LevelStartTest.h"

namespace zovu::client {
namespace {

using LevelListScreens = LevelStartTest;

TEST_F(LevelListScreens, OnlineAndFriends) {
    LevelSaver::Save("CourseCandy", {.CheckPoint = 2, .RecordTimeInSeconds = 95});
    LevelSaver::Save("CourseLava", {.RecordTimeInSeconds = 3725});
    Modes().ShowOnlineLevelsWindow();
    Screenshot("levels-online");
    Modes().ShowOnlineFriendsLevelsWindow();
    Screenshot("levels-friends");
}

}  // namespace
}  // namespace zovu::client
