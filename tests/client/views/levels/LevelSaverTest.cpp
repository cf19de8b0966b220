/*
 * Saves, resets and loads the progress of levels and compares it with the JSON text in the
 * preferences. Each level has an entry under its scene name, and Save_AllLevels holds a list with
 * the same saves together. The tests go on from the written text to missing or damaged entries and
 * to a scene that has changed its name.
 */
#include "client/views/levels/LevelSaver.h"
#include "platform/engine/storage/Preferences.h"
#include "tests/support/ApplicationTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using LevelSaverTest = ApplicationTest;

TEST_F(LevelSaverTest, ProgressReachesTheDiskAndTheListForTheCloudAtOnce) {
    // The three numbers are the checkpoint, the current time and the record time, in this order.
    LevelSaver::Save("CourseCandy", {2, 61, 95});
    LevelSaver::Save("CourseLava", {0, 7, 0});
    // A reset takes the checkpoint to -1 and the current time to 0 but leaves the record of 95.
    LevelSaver::Reset("CourseCandy");

    // A second Preferences object reads the file itself, so a value that was only in memory would
    // be missing here.
    const Preferences disk(App().DataPath("preferences.json"));
    EXPECT_EQ(disk.GetString("CourseCandy"), R"({"CheckPoint":-1,"CurrentTimeInSeconds":0,"RecordTimeInSeconds":95})");
    // The list must contain the very text of the single entries, which shows that the reset
    // reached it too.
    EXPECT_EQ(disk.GetString("Save_AllLevels"),
              R"({"levels":[{"sceneName":"CourseCandy","save":)" + disk.GetString("CourseCandy") +
                  R"(},{"sceneName":"CourseLava","save":)" + disk.GetString("CourseLava") + "}]}");
    EXPECT_EQ(LevelSaver::Load("CourseLava"), (LevelSave{0, 7, 0}));
}

TEST_F(LevelSaverTest, WhatIsMissingOrUnreadableHasTheDefaults) {
    // Only the record is given here, so the load has to fill in -1 for the checkpoint and 0 for
    // the current time.
    App().Get<Preferences>().SetString("Partial", R"({"RecordTimeInSeconds":59})");
    App().Get<Preferences>().SetString("Torn", R"({"CheckPoint":)");

    EXPECT_EQ(LevelSaver::Load("Unplayed"), (LevelSave{-1, 0, 0}));
    EXPECT_EQ(LevelSaver::Load("Partial"), (LevelSave{-1, 0, 59}));
    EXPECT_EQ(LevelSaver::Load("Torn"), (LevelSave{-1, 0, 0}));
    // Only the text that breaks off is logged as an error; a missing or partial entry is an
    // ordinary case.
    EXPECT_THAT(log_.Errors(), testing::ElementsAre(testing::HasSubstr("Torn")));
}

TEST_F(LevelSaverTest, ProgressKeptUnderARenamedScenesFormerNameIsTheRenamedScenes) {
    auto& preferences = App().Get<Preferences>();
    const QString old = R"({"CheckPoint":3,"CurrentTimeInSeconds":20,"RecordTimeInSeconds":41})";
    preferences.SetString("CourseIntro", old);
    preferences.SetString("Save_AllLevels", R"({"levels":[{"sceneName":"CourseIntro","save":)" + old + "}]}");
    // A load under the new name finds the save under the old one, and the list reports the new
    // name as well.
    EXPECT_EQ(LevelSaver::Load("CourseBasics"), (LevelSave{3, 20, 41}));
    ASSERT_EQ(LevelSaver::LoadAllLevels().Levels.size(), 1u);
    EXPECT_EQ(LevelSaver::LoadAllLevels().Levels[0].SceneName, "CourseBasics");

    // A cloud record of an older version names the former scene too.
    LevelSaver::Save("CourseIntro", {5, 0, 38});
    EXPECT_EQ(LevelSaver::Load("CourseBasics"), (LevelSave{5, 0, 38}));
    const auto all = LevelSaver::LoadAllLevels().Levels;
    // There is still one entry: a save under the former name replaces the renamed scene's save and
    // adds no second level.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].Save, (LevelSave{5, 0, 38}));
}

}  // namespace
}  // namespace zovu::client
