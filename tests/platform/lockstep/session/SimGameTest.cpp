/*
 * Tests how SimGame predicts, verifies and hands out events, how Simulation treats malformed
 * records, and how SimRunner drives a whole offline game. In the toy game a pawn moves by its
 * player's input in each tick, so a position is the sum of the inputs and tells which ticks have
 * run. A command raises two equal events, so the lists of what was heard show both lost and
 * repeated ones.
 */
#include <gmock/gmock.h>

#include "platform/lockstep/session/OfflineTickSource.h"
#include "platform/lockstep/session/SimGame.h"
#include "platform/lockstep/session/SimRunner.h"
#include "tests/platform/lockstep/support/ToyGame.h"

namespace zovu::lockstep::toy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Finds a pawn by its player's number, which works because the maps here have no entities of their
// own and the players join in the order of their slots.
Fixed64 PositionOf(const SimFrame& frame, int player) {
    return frame.Get<EntityTransform>(frame.Entities().At(player)).Position.X;
}

class SimGameTest : public testing::Test {
protected:
    SimGameTest() {
        game_.SetLocalPlayer(PlayerSlot(0));
        const Bytes data = Schema().EncodePlayerData(JoinData{});
        // One verified tick in which both players join. Their pawns walk in that same tick, so
        // player 1 already stands at 10 when a test begins.
        game_.Verify({{PlayerTick{true, 0, {}, data}, {true, 10, {}, data}}});
    }

    EventSubscription Record(std::vector<std::string>& heard, EventDelivery delivery) {
        return bus_.Subscribe<EventShouted>([&heard](const EventShouted& event) { heard.push_back(event.Text); },
                                            delivery);
    }

    Match match_;
    SimGame game_{match_.Assets, match_.Config};
    SimEventBus bus_;
};

TEST_F(SimGameTest, PredictsFromOwnInputAndTheOthersLastAndIsCorrectedByVerifiedTicks) {
    const std::vector<PlayerTick> local{{true, 1}, {true, 2}};
    game_.Predict(local);
    EXPECT_EQ(PositionOf(game_.Verified(), 0), 0);
    EXPECT_EQ(PositionOf(game_.PreviousPredicted(), 0), 1);
    EXPECT_EQ(PositionOf(game_.Predicted(), 0), 3);
    // Player 1's last verified input of 10 is repeated for both predicted ticks: 10 + 10 + 10.
    EXPECT_EQ(PositionOf(game_.Predicted(), 1), 30);

    game_.Verify({{local[0], {true, 0}}});
    // The first local tick is now verified, so just the second one is predicted on top of it.
    game_.Predict(std::span(local).subspan(1));
    EXPECT_EQ(PositionOf(game_.Predicted(), 0), 3);
    // The verified input of 0 replaces the guess of 10 and is also what the new prediction
    // repeats, so the pawn stays at 10.
    EXPECT_EQ(PositionOf(game_.Predicted(), 1), 10);
}

// The tick is predicted three times and then verified, yet a listener hears its two events once.
// Equal events within one run must both get through, while the same events from another run must
// not.
TEST_F(SimGameTest, AnUnsyncedEventIsHeardOnceHoweverOftenItsTickRuns) {
    std::vector<std::string> early;
    std::vector<std::string> verified;
    const std::array subscriptions{Record(early, EventDelivery::Earliest), Record(verified, EventDelivery::Verified)};

    game_.SendCommand(CommandShout{.Text = "hi"});
    const std::vector local{game_.TakeLocalTick(0)};
    for (int rollback = 0; rollback < 3; ++rollback) game_.Predict(local);
    game_.DispatchEvents(bus_);
    EXPECT_THAT(early, ElementsAre("hi", "hi"));
    EXPECT_THAT(verified, IsEmpty());

    game_.Verify({{local[0], {true, 0, Schema().EncodeCommand(CommandShout{.Text = "ho"})}}});
    game_.DispatchEvents(bus_);
    // Verification adds the other player's shout, which no prediction could know. The listener for
    // the earliest delivery gets just that, the one for verified events gets all four.
    EXPECT_THAT(early, ElementsAre("hi", "hi", "ho", "ho"));
    EXPECT_EQ(verified, early);
}

TEST_F(SimGameTest, ListenersMayComeAndGoDuringADispatch) {
    std::vector<std::string> late;
    EventSubscription first;
    int firstCalls = 0;
    first = bus_.Subscribe<EventShouted>([&](const EventShouted&) {
        ++firstCalls;
        // Assigning to the subscription ends it while its own callback is still running, and adds
        // another listener to the same bus. Of the two equal events the old listener hears the
        // first and the new one the second.
        first = Record(late, EventDelivery::Earliest);
    });
    game_.Verify({{PlayerTick{true, 0, Schema().EncodeCommand(CommandShout{.Text = "x"})}}});
    game_.DispatchEvents(bus_);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_THAT(late, ElementsAre("x"));
}

TEST(Simulation, AMalformedCommandOrJoinRecordIsLoggedAndChangesNothing) {
    Match match;
    const Bytes good = Schema().EncodeCommand(CommandShout{.Text = "x"});
    Bytes trailing = good;
    trailing.push_back(0);
    // The second record lacks its last byte and the third has one too many: a record must be used
    // up exactly.
    for (const Bytes& bad : {Bytes{9}, Bytes(good.begin(), good.end() - 1), trailing, Bytes{0, 255, 255, 255, 127}}) {
        match.Log.clear();
        match.Context.Step(match.Frame, {{PlayerTick{true, 0, bad}, {true, 0, {}, bad}}});
        // One line for player 0's command and one for player 1's join record.
        EXPECT_EQ(match.Log.size(), 2u);
    }
    EXPECT_EQ(match.Context.Events().Count(), 0u);
}

TEST(SimRunner, OfflineJoinDataLandsFirstThenCommandsInOrderBetweenBindingAndRelease) {
    Match match;
    SimEventBus bus;
    std::vector<std::string> heard;
    const auto note = [&heard](std::string line) { return [&heard, line](const auto&) { heard.push_back(line); }; };
    const std::array subscriptions{
        bus.Subscribe<EventJoined>(note("joined")),
        bus.Subscribe<EventShouted>([&](const EventShouted& event) { heard.push_back(event.Text); })};

    SimRunner runner(match.Assets, match.Config, std::make_unique<OfflineTickSource>(), bus,
                     {.PollInput = [] { return PackedInput{1}; },
                      .OnGameStarted =
                          [](SimGame& game) {
                              game.SendCommand(CommandShout{.Text = "a"});
                              game.SendCommand(CommandShout{.Text = "b"});
                              // Sent after the commands, yet it must take effect before them, as a
                              // shout needs the pawn that the join creates.
                              game.SendPlayerData(JoinData{});
                          },
                      .BindViews = note("bind"),
                      .ReleaseViews = note("release")});
    // Three and a half ticks: three are run, and the half left over becomes the interpolation
    // factor.
    runner.Update(SessionTime(Ticks(7)) / 2);

    // The list is read while the runner still lives, so the views were bound and released within
    // that one Update.
    EXPECT_THAT(heard, ElementsAre("bind", "joined", "a", "a", "b", "b", "release"));
    EXPECT_EQ(PositionOf(runner.Game().PreviousPredicted(), 0), 2);
    EXPECT_EQ(PositionOf(runner.Game().Predicted(), 0), 3);
    EXPECT_FLOAT_EQ(runner.InterpolationFactor(), 0.5f);
}

}  // namespace
}  // namespace zovu::lockstep::toy
