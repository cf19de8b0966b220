#include "client/views/levels/LevelSaver.h"
#include "platform/engine/storage/Preferences.h"
#include "tests/support/ApplicationTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using LevelSaverTest = ApplicationTest;

TEST_F(LevelSaverTest, ProgressReachesTheDiskAndTheListForTheCloudAtOnce) {
    LevelSaver::Save("CourseCandy", {2, 61, 95});
    LevelSaver::Save("CourseLava", {0, 7, 0});
    LevelSaver::Reset("CourseCandy");

    const Preferences disk(App().DataPath("preferences.json"));
    EXPECT_EQ(disk.GetString("CourseCandy"), R"({"CheckPoint":-1,"CurrentTimeInSeconds":0,"RecordTimeInSeconds":95})");
    EXPECT_EQ(disk.GetString("Save_AllLevels"),
              R"({"levels":[{"sceneName":"CourseCandy","save":)" + disk.GetString("CourseCandy") +
                  R"(},{"sceneName":"CourseLava","save":)" + disk.GetString("CourseLava") + "}]}");
    EXPECT_EQ(LevelSaver::Load("CourseLava"), (LevelSave{0, 7, 0}));
}

TEST_F(LevelSaverTest, WhatIsMissingOrUnreadableHasTheDefaults) {
    App().Get<Preferences>().SetString("Partial", R"({"RecordTimeInSeconds":59})");
    App().Get<Preferences>().SetString("Torn", R"({"CheckPoint":)");

    EXPECT_EQ(LevelSaver::Load("Unplayed"), (LevelSave{-1, 0, 0}));
    EXPECT_EQ(LevelSaver::Load("Partial"), (LevelSave{-1, 0, 59}));
    EXPECT_EQ(LevelSaver::Load("Torn"), (LevelSave{-1, 0, 0}));
    EXPECT_THAT(log_.Errors(), testing::ElementsAre(testing::HasSubstr("Torn")));
}

}  // namespace
}  // namespace zovu::client
