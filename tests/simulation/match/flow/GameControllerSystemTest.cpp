/*
 * Follows the match state from waiting for players through the countdown and the running game to
 * its end. Players connect and send ready commands, the match is stepped, and the state and the
 * recorded timer events are compared. Tick counts are exact, so a change in when a timer starts or
 * is checked shows up here.
 */
#include <gmock/gmock.h>

#include "simulation/schema/Globals.h"
#include "simulation/schema/match/GameController.h"
#include "simulation/schema/match/MatchCommands.h"
#include "simulation/schema/match/MatchEvents.h"
#include "simulation/schema/match/MatchSignals.h"
#include "tests/simulation/support/TestMatch.h"

namespace zovu::simulation {
namespace {

using testing::ElementsAre;

constexpr PlayerSlot kAnn(0);
constexpr PlayerSlot kBob(1);

TEST(GameControllerSystem, WithoutAReadyCheckTheMatchRunsAtOnceAndHasNoEnd) {
    TestMatch match("{}");
    match.Connect(kAnn);
    EXPECT_EQ(match.State(), GameState::Running);

    // With no duration the timer counts down from zero into the negative. The ten spare ticks
    // carry it past the third second but not to a fourth.
    match.Step(3 * kTicksPerSecond + 10);
    EXPECT_EQ(match.State(), GameState::Running);
    EXPECT_EQ(match.Count<EventOnGameStarted>(), 0);
    EXPECT_THAT(match.Values(&EventOnGameTimerTick::CurrentValue), ElementsAre(-1, -2, -3));
}

TEST(GameControllerSystem, WaitsForEveryoneThenCountsDownRunsAndEndsOnce) {
    TestMatch match(R"({"Settings": {"WaitAllPlayersReady": true, "GameDuration": 2}})");
    match.Connect(kAnn);
    match.Connect(kBob);
    match.Command(kAnn, CommandPlayerIsReady{.PlayerRef = kAnn});
    // Ann cannot report ready for Bob, so the state stays at Start.
    match.Command(kAnn, CommandPlayerIsReady{.PlayerRef = kBob});
    EXPECT_EQ(match.State(), GameState::Start);
    match.Command(kBob, CommandPlayerIsReady{.PlayerRef = kBob});
    EXPECT_EQ(match.State(), GameState::Starting);

    // A count of 3 takes 182 ticks and the game's 2 seconds take 122, so a second is 60 ticks and
    // each phase adds two.
    EXPECT_EQ(match.StepUntil([&] { return match.State() == GameState::Running; }), 182);
    EXPECT_THAT(match.Values(&EventOnStartingTimerTick::CurrentValue), ElementsAre(3, 2, 1, 0));
    EXPECT_EQ(match.Count<EventOnGameStarted>(), 1);

    EXPECT_EQ(match.StepUntil([&] { return match.State() == GameState::Ended; }), 122);
    // Running on past the end shows that neither the timer nor the end event comes again.
    match.Step(2 * kTicksPerSecond);
    EXPECT_THAT(match.Values(&EventOnGameTimerTick::CurrentValue), ElementsAre(1, 0));
    EXPECT_EQ(match.Count<EventOnGameEnded>(), 1);
}

TEST(GameControllerSystem, ALeaverNoLongerHoldsUpTheStartAndAModesOwnEndRaisesNoEvent) {
    TestMatch match(R"({"Settings": {"WaitAllPlayersReady": true}})");
    match.Connect(kAnn);
    match.Connect(kBob);
    match.Command(kAnn, CommandPlayerIsReady{.PlayerRef = kAnn});
    match.Leave(kBob);
    EXPECT_EQ(match.State(), GameState::Starting);

    // The signal arrives during the countdown. Four seconds would outlast that count of 3, so a
    // countdown that was still alive would show as Running.
    match.Frame().Signal<OnGameEndedSignal>(GlobalsOf(match.Frame()).GameController);
    match.Step(4 * kTicksPerSecond);
    EXPECT_EQ(match.State(), GameState::Ended);
    EXPECT_EQ(match.Count<EventOnGameEnded>(), 0);
}

}  // namespace
}  // namespace zovu::simulation
