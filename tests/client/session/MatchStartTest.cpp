/*
 * Checks on each listed level that the countdown is shown and holds everybody back until the match
 * runs. The places of the player and the bots are noted once the intro is stopped, the forward key
 * is held through the countdown, and the places are compared as soon as the state is Running.
 */
#include <gmock/gmock.h>

#include "client/session/camera/CameraTimelineController.h"
#include "client/session/character/PlayerViewProvider.h"
#include "client/views/SimMath.h"
#include "platform/engine/ui/input/DeviceInput.h"
#include "platform/lockstep/bots/BotStateMachineAgent.h"
#include "platform/lockstep/frame/EntityTransform.h"
#include "simulation/schema/Globals.h"
#include "tests/client/support/MatchTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using namespace simulation;
using namespace lockstep;

class MatchStartTest : public MatchTest, public testing::WithParamInterface<const char*> {
protected:
    GameState State() { return GlobalsOf(Frame()).GameController.State; }

    /// Where every character stands on the ground plan.
    std::map<EntityHandle, QVector3D> Places() {
        std::map<EntityHandle, QVector3D> places;
        for (auto [entity, transform] : Frame().Each<EntityTransform>()) {
            const bool isBot = Frame().Has<BotStateMachineAgent>(entity);
            // Other entities with a transform are left out, as they may move before the start.
            // Multiplying by (1, 0, 1) drops the height, so a character that settles onto the
            // ground does not count as having moved.
            if (isBot || entity == Player().Entity())
                places[entity] = ToVector(transform.Position) * QVector3D(1, 0, 1);
        }
        return places;
    }
};

TEST_P(MatchStartTest, EveryoneStartsTogetherAfterTheCountdown) {
    Enter(GetParam());
    ASSERT_TRUE(AdvanceUntil([] { return PlayerViewProvider::Instance()->GetPlayerView() != nullptr; }, 3));
    // Cuts the intro short, so that the limit of 6 below has to cover little more than the
    // countdown.
    CameraTimelineController::Instance()->StopAnimation();
    Step();
    const std::map<EntityHandle, QVector3D> starts = Places();

    HoldKey(Qt::Key_W);
    std::set<QString> counted;
    const bool isRunning = AdvanceUntil(
        [&] {
            // Looked at on each check, as a number stays up only briefly. The set swallows
            // repeats, and IsSupersetOf lets other texts such as GO! pass.
            if (IsShown("goLabel")) counted.insert(TextOf("goLabel"));
            return State() == GameState::Running;
        },
        6);
    ReleaseKey(Qt::Key_W);

    ASSERT_TRUE(isRunning);
    EXPECT_TRUE(DeviceInput::Instance().IsCursorCaptured()) << "nothing covers the match";
    EXPECT_THAT(counted, testing::IsSupersetOf({"3", "2", "1"}));
    for (const auto& [entity, place] : Places()) {
        // Whoever appeared during the countdown has no starting place to compare with.
        if (!starts.contains(entity)) continue;
        EXPECT_LT(place.distanceToPoint(starts.at(entity)), 0.5f)
            << (entity == Player().Entity() ? "the player" : "a bot") << " moved before the start";
    }
}

/// Every level that can be played alone but First Steps, which has nobody to race and whose first hint, to run,
/// comes as its intro ends.
std::vector<const char*> OfflineLevels() {
    return {"CourseCandy", "CourseLava", "Gauntlet", "FallingFloor", "Football", "Hockey", "KartRace", "KingOfTheHill"};
}

INSTANTIATE_TEST_SUITE_P(Levels, MatchStartTest, testing::ValuesIn(OfflineLevels()),
                         [](const auto& level) { return std::string(level.param); });

}  // namespace
}  // namespace zovu::client
