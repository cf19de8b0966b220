/*
 * Covers the mode buttons, the menu's visibility when another scene becomes active, the character
 * that turns and jumps under the pointer, and the review prompt. The tests act through taps,
 * drags, scene switches and direct calls, then read the screen, the signals and the fake analytics
 * log.
 */
#include <QSignalSpy>

#include "client/shell/windows/MenuManager.h"
#include "client/shell/windows/RateUsManager.h"
#include "client/shell/windows/UICharacterInteraction.h"
#include "platform/engine/render/components/Camera.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/scene/collision/Collider.h"
#include "platform/engine/ui/input/DeviceInput.h"
#include "tests/client/support/GameTest.h"
#include "tests/support/services/FakeAnalytics.h"
#include "tests/support/services/FakeDevice.h"

namespace zovu::client {
namespace {

using namespace engine;
using namespace services;
using testing::ElementsAre;
using MenuWindowsTest = GameTest;

TEST_F(MenuWindowsTest, EachModeButtonOpensItsLevelList) {
    Boot();
    const std::pair<const char*, const char*> cases[] = {{"onlineButton", "Levels.OnlineTitle"},
                                                         {"friendsButton", "Levels.FriendsTitle"},
                                                         {"offlineButton", "Levels.OfflineTitle"}};
    for (const auto& [button, title] : cases) {
        Tap(button);
        EXPECT_TRUE(TextOf("UISelectLevelModal").contains(Term(title).Text())) << button;
        Tap("closeButton");
    }
    Tap("playButton");
    EXPECT_THAT(FakeAnalytics::Instance().Events, testing::Contains("auto_play_click"));
}

TEST_F(MenuWindowsTest, TheMenuGivesWayToAnotherActiveSceneAndComesBackWithAFreeCursor) {
    Boot();
    const QSignalSpy visibility(&MenuEvents::Instance(), &MenuEvents::OnMenuVisibilityChanged);
    World& world = App().GetWorld();
    SceneObject& menu = world.ActiveScene();
    world.SetActiveScene(world.CreateScene("Match"));
    // Locks the cursor while the menu is away, so the check after its return proves that the menu
    // frees it.
    DeviceInput::Instance().SetCursorLocked(true);
    Step();
    EXPECT_FALSE(IsShown("playButton"));

    world.SetActiveScene(menu);
    Step();
    EXPECT_TRUE(IsShown("playButton"));
    EXPECT_FALSE(DeviceInput::Instance().IsCursorLocked());
    // One signal for each change, hidden and then shown, with no repeats.
    EXPECT_THAT(visibility, ElementsAre(QVariantList{false}, QVariantList{true}));
}

TEST_F(MenuWindowsTest, TheCharacterTurnsUnderADragAndJumpsOnceAtATap) {
    SceneObject::Create("Camera").Add<Camera>().Object().SetPosition({0, 0, -5});
    SceneObject& character = SceneObject::Create("Character");
    character.Add<Collider>(Collider::Settings{.Layer = Layer::Character, .Size = {1, 4, 1}});
    character.Add<UICharacterInteraction>(UICharacterInteraction::Settings{});
    const QPointF center = CenterOf("UICharacterInteraction");

    Drag({100, 360}, {400, 360});
    EXPECT_TRUE(character.Rotation().isIdentity()) << "the drag began beside it";
    // Dragging 80 to the left turns the character by 40 degrees, half a degree for each unit of
    // the drag.
    Drag(center, center - QPointF(80, 0));
    EXPECT_NEAR(EulerAngles(character.Rotation()).y(), 40, 0.1);
    EXPECT_EQ(character.Position().y(), 0);

    // A movement of 15 is too short to turn the character and counts as a tap: the angle stays at
    // 40 and a jump begins.
    Drag(center, center + QPointF(15, 0));
    EXPECT_NEAR(EulerAngles(character.Rotation()).y(), 40, 0.1);
    Advance(0.4);
    EXPECT_GT(character.Position().y(), 0.7);
    // This tap lands 0.4 seconds into the jump and is ignored. Half a second later the character
    // is on the ground, where a second jump would still have it in the air; from there the next
    // tap lifts it again.
    TapAt(center);
    Advance(0.5);
    EXPECT_NEAR(character.Position().y(), 0, 1e-4);
    TapAt(center);
    EXPECT_GT(character.Position().y(), 0);
}

TEST_F(MenuWindowsTest, TheReviewFlowReportsHowFarItCame) {
    auto& rateUs = SceneObject::Create("RateUs").Add<RateUsManager>();
    const auto events = [&] {
        rateUs.ShowRateUs();
        Step(5);
        // Emptying the log with each run lets the runs be compared one by one.
        return std::exchange(FakeAnalytics::Instance().Events, {});
    };
    EXPECT_THAT(events(), ElementsAre("rate_us_start", "rate_us_complete_is_successful", "rate_us_complete"));
    // The request still succeeds here and the launch fails, which is reported as error 2.
    FakeReview::Instance().LaunchResult = {.Error = "ErrorLaunchingFlow"};
    EXPECT_THAT(events(), ElementsAre("rate_us_start", "rate_us_error_2"));
    // The launch error is still set, but the request comes first: its failure is reported as error
    // 1 and ends the flow before the launch.
    FakeReview::Instance().RequestResult = {.Error = "PlayStoreNotFound"};
    EXPECT_THAT(events(), ElementsAre("rate_us_start", "rate_us_error_1"));
    EXPECT_EQ(FakeAnalytics::Instance().Parameters["rate_us_error_1"], R"({"error_message":"PlayStoreNotFound"})");
}

}  // namespace
}  // namespace zovu::client
