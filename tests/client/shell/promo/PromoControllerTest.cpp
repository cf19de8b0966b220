/*
 * Runs the promo of a first launch and checks that it keeps the menu music off, can be skipped
 * after a few seconds, ends without help and does not ask for its video again after a restart.
 */
#include "client/shell/audio/AudioSystem.h"
#include "client/shell/promo/PromoController.h"
#include "platform/engine/scene/World.h"
#include "tests/client/shell/promo/FirstLoginTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using PromoControllerTest = FirstLoginTest;

TEST_F(PromoControllerTest, PlaysOnceWithTheMusicOffAndCanBeSkippedAfterAWhile) {
    BootFirstTime();
    EXPECT_TRUE(IsShown("video"));
    EXPECT_FALSE(IsShown("skipButton"));
    EXPECT_FALSE(AudioSystem::IsPlaying(SoundType::MenuMusic));

    Advance(5);
    Tap("skipButton");
    EXPECT_FALSE(IsShown("PromoView"));
    EXPECT_TRUE(AudioSystem::IsPlaying(SoundType::MenuMusic));

    RestartApplication();
    BootFirstTime();
    EXPECT_FALSE(log_.Contains("Cannot play")) << "the video was asked for again";
}

TEST_F(PromoControllerTest, EndsByItselfAlsoWhenTheVideoCannotBeHad) {
    BootFirstTime();
    // Nothing is tapped here, so the promo has to stop being pending by itself.
    ASSERT_TRUE(AdvanceUntil([&] { return !FindComponent<PromoController>()->IsPending(); }));
    EXPECT_TRUE(AudioSystem::IsPlaying(SoundType::MenuMusic));

    // The clip now answers 404, so the promo has nothing to show: the view must be gone within
    // half a second and the music playing.
    services::FakeHttpClient::Instance().Route("Promo.json", 404);
    FindComponent<PromoController>()->PlayPromo();
    Advance(0.5);
    EXPECT_FALSE(IsShown("PromoView"));
    EXPECT_TRUE(AudioSystem::IsPlaying(SoundType::MenuMusic));
    EXPECT_FALSE(log_.Contains("is duplicated"));
}

}  // namespace
}  // namespace zovu::client
