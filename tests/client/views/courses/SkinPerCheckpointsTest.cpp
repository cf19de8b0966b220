/*
 * Tests the skin that is earned over nine checkpoints, counted across courses. The count and the
 * skin's name are stored as JSON in the preferences, and each test sets them before the course
 * starts. The window shows the progress at every third checkpoint and offers the skin at the
 * ninth, after which the count returns to zero and another skin is chosen.
 */
#include "client/shell/windows/WindowManager.h"
#include "client/skins/CharacterSkinSaver.h"
#include "client/skins/OwnedSkins.h"
#include "client/skins/PartDatabase.h"
#include "client/views/courses/SkinPerCheckpointsProvider.h"
#include "platform/engine/storage/Json.h"
#include "platform/engine/storage/Preferences.h"
#include "tests/client/support/CourseTest.h"
#include "tests/support/services/FakeAdNetwork.h"

namespace zovu::client {
namespace {

using namespace engine;
using services::FakeAdNetwork;

class SkinPerCheckpointsTest : public CourseTest {
protected:
    static constexpr auto kSkin = "Hat_Cowboy_001";

    // Takes raw text and not a save object, so that a test can also store malformed JSON.
    static void Store(const QString& text) {
        App().Get<Preferences>().SetString(SkinPerRespawnSaveProvider::kSaveKey, text);
    }

    static SkinPerRespawnSave Stored() {
        return FromJson<SkinPerRespawnSave>(App().Get<Preferences>().GetString(SkinPerRespawnSaveProvider::kSaveKey));
    }

    void PlayWithCount(int count) {
        Store(ToJson(SkinPerRespawnSave{kSkin, count}));
        PlayCourse();
    }

    void ReachOffer() {
        // One checkpoint short of the ninth, so the first one reached brings up the offer.
        PlayWithCount(8);
        Reach(0);
        Advance(1.5);
    }

    bool IsOpen() { return IsShown("SkinPerCheckpointsView/caption"); }
    static bool IsWorn() { return CharacterSkinSaver::LoadJson().contains(kSkin); }
};

TEST_F(SkinPerCheckpointsTest, ShowsTheProgressAtEveryThirdCheckpointAndHoldsThePlayerMeanwhile) {
    PlayWithCount(4);
    Reach(0);
    EXPECT_FALSE(IsOpen());

    // The key stays down for the rest of the test. While the window is open the player must not
    // move from checkpoint 1; once it closes, the player walks off and stands at none.
    HoldKey(Qt::Key_W);
    Reach(1);
    Advance(1.5);
    // The count went from 4 to 5, which opens nothing, and then to 6: 6/9 is 67%, with three to
    // go.
    EXPECT_EQ(TextOf("SkinPerCheckpointsView/badge"), "67%");
    // More than the course has: the count goes on from course to course.
    EXPECT_EQ(TextOf("SkinPerCheckpointsView/caption"), "Checkpoints to this prize, on any course: 3");
    EXPECT_EQ(Stored().CountOfReachedCheckpoints, 6);
    EXPECT_EQ(StandingAt(), 1);

    Tap("SkinPerCheckpointsView/continueButton");
    // Leaving the progress window does not depend on the ad being watched.
    FakeAdNetwork::Instance().Skip();
    Advance(0.3);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(StandingAt(), -1);
}

TEST_F(SkinPerCheckpointsTest, AWatchedAdEarnsTheSkinAndItIsAskedForOnce) {
    ReachOffer();
    Tap("takeSkinButton");
    // An ad cut short earns nothing, but the offer stays open and can be tried again.
    FakeAdNetwork::Instance().Skip();
    Step(3);
    EXPECT_FALSE(IsShown("useButton"));

    Tap("takeSkinButton");
    FakeAdNetwork::Instance().Finish();
    Step();
    Tap("useButton");

    EXPECT_TRUE(OwnedSkins::IsPurchased(kSkin));
    EXPECT_TRUE(IsWorn());
    EXPECT_FALSE(WindowManager::Instance()->HasOpenWindows());
    // As soon as the skin is taken, the save already names the next one.
    EXPECT_NE(Stored().SkinName, kSkin);
    EXPECT_EQ(Stored().CountOfReachedCheckpoints, 0);
}

TEST_F(SkinPerCheckpointsTest, TheSkinCanBeTakenWithoutWearingIt) {
    // With ads bought off, the skin is handed over on the tap, without an ad to finish.
    BuyNoAds();
    ReachOffer();
    Tap("takeSkinButton");
    Tap("dontUseButton");
    EXPECT_TRUE(OwnedSkins::IsPurchased(kSkin));
    EXPECT_FALSE(IsWorn());
}

TEST_F(SkinPerCheckpointsTest, ADeniedSkinStaysUnownedAndTheCountStartsAgain) {
    ReachOffer();
    Tap("denyButton");
    // Refusing the skin brings up an ad too, which has to end before the window is gone.
    FakeAdNetwork::Instance().Finish();
    Step();
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(OwnedSkins::IsPurchased(kSkin));
    EXPECT_EQ(Stored().CountOfReachedCheckpoints, 0);
}

TEST_F(SkinPerCheckpointsTest, DrawsAnotherSkinWhenTheSavedOneIsNoUse) {
    // Makes the saved skin useless for the first case and keeps it out of the draw in all three.
    OwnedSkins::PurchaseSkin(kSkin);
    PlayCourse();
    // The cases are a skin already owned, a name that is not in the database, and text that is not
    // valid JSON. Each must give a new skin with the count at 0, not the saved 7.
    for (const QString& save : {ToJson(SkinPerRespawnSave{kSkin, 7}), ToJson(SkinPerRespawnSave{"Gone", 7}), u"{"_qs}) {
        Store(save);
        // Reads the save again within the same level, so the course need not be restarted for each
        // case.
        FindComponent<SkinPerCheckpointsProvider>()->Initialize();
        const VariantData* skin = PartDatabase::Instance().VariantDataByName(Stored().SkinName);
        ASSERT_TRUE(skin);
        EXPECT_TRUE(skin->IsRewardForCheckpoints);
        EXPECT_NE(skin->SkinName, kSkin);
        EXPECT_EQ(Stored().CountOfReachedCheckpoints, 0);
    }
}

TEST_F(SkinPerCheckpointsTest, OffersNothingOnceEverySkinIsOwned) {
    for (const PartData& part : PartDatabase::Instance().Parts) {
        for (const VariantData& skin : part.Variants) OwnedSkins::PurchaseSkin(skin.SkinName);
    }
    // The count would pass 9 at the first checkpoint, so only the lack of a skin to offer keeps
    // the window shut.
    PlayWithCount(8);
    for (const int checkpoint : {0, 1, 2}) Reach(checkpoint);
    EXPECT_FALSE(IsOpen());
}

using CheckpointSkinScreens = SkinPerCheckpointsTest;

TEST_F(CheckpointSkinScreens, FromProgressToPrize) {
    BuyNoAds();
    // Reaching one checkpoint makes 6, which shows the progress; three more make 9, which brings
    // the offer.
    PlayWithCount(5);
    Reach(0);
    Advance(1);
    Screenshot("checkpoint-skin-progress");
    Tap("SkinPerCheckpointsView/continueButton");
    for (const int checkpoint : {1, 2, 3}) Reach(checkpoint);
    Advance(1);
    Screenshot("checkpoint-skin-offer");
    Tap("takeSkinButton");
    Screenshot("checkpoint-skin-earned");
}

}  // namespace
}  // namespace zovu::client
