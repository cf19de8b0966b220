/*
 * Runs whole races on the KartRace map and checks the grid, the finish order, checkpoints and late
 * joining. The fixture joins two players and reports them ready, and a test then calls Start to
 * run out the countdown. Instead of driving the whole track, the tests put karts straight onto
 * named nodes and let the triggers there react. Results are read from the win and loss events and
 * from kart positions.
 */
#include "simulation/match/Characters.h"
#include "simulation/schema/bots/PathComponents.h"
#include "simulation/schema/karts/KartComponents.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/MatchCommands.h"
#include "simulation/schema/match/MatchEvents.h"
#include "simulation/schema/match/RespawnComponents.h"
#include "tests/simulation/support/Playground.h"

namespace zovu::simulation {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Two players and four bots on the real track, as the countdown begins.
class Racing : public testing::Test {
protected:
    // Members are initialised before this body runs, so both players have joined before either
    // reports ready.
    Racing() {
        for (const PlayerSlot player : {kFirstPlayer, kSecondPlayer}) {
            Match.Command(player, CommandPlayerIsReady{.PlayerRef = player});
        }
    }

    void Start() {
        ASSERT_TRUE(Match.StepUntil([&] { return Match.State() == GameState::Running; }));
    }
    FixedVector3& PositionOf(EntityHandle entity) { return Match.Frame().Get<EntityTransform>(entity).Position; }
    // Writes the position directly, then runs two ticks so that triggers at the new place can
    // notice the kart.
    void MoveTo(EntityHandle kart, std::string_view node, const FixedVector3& offset = {}) {
        PositionOf(kart) = PositionOf(Match.Node(node)) + offset;
        Match.Step(2);
    }
    // Lanes lie 3 units apart, so that karts put on the line one after another do not overlap.
    void Finish(EntityHandle kart, int lane) { MoveTo(kart, "Stage06/Finish", {lane * 3, 0, 0}); }
    std::vector<PlayerSlot> Winners() { return Match.Values(&EventOnGameWin::Player); }
    std::vector<PlayerSlot> Losers() { return Match.Values(&EventOnGameLoose::Player); }

    TestMatch Match{"KartRace"};
    const EntityHandle First = Match.Join(kFirstPlayer);
    const EntityHandle Second = Match.Join(kSecondPlayer);
};

TEST_F(Racing, TheGridIsFullAndNobodyDrivesBeforeTheStart) {
    // The throttle is held through the countdown, so a kart that could already drive would leave
    // its grid point.
    Match.Hands(kFirstPlayer).Move(FixedVector3::Forward());
    Start();

    int karts = 0;
    for (auto [kart, state] : Match.Frame().Each<VehicleState>()) {
        // The running count picks the grid point, so karts must come out of Each in the order of
        // the points.
        const EntityHandle point = Match.Node(fmt::format("Start/GridPoint{}", karts++));
        EXPECT_LT(Distance(PositionOf(kart), PositionOf(point)), 0.2_fx);
    }
    EXPECT_EQ(karts, kMaxPlayers);
}

TEST_F(Racing, TheFirstOverTheLineAfterTheStartWinsAndThenCannotDrive) {
    // Second crosses before the start, which must not count. The later respawn command and second
    // finish give it a fresh arrival, behind First.
    Finish(Second, 1);
    Start();
    Match.Command(kSecondPlayer, CommandRespawnEntity{.EntityRef = Second});
    Finish(First, 0);
    Finish(Second, 1);
    EXPECT_THAT(Winners(), ElementsAre(kFirstPlayer));
    EXPECT_THAT(Losers(), ElementsAre(kSecondPlayer));

    const FixedVector3 line = PositionOf(First);
    Match.Hands(kFirstPlayer).Move(FixedVector3::Forward());
    Match.Step(kTicksPerSecond);
    EXPECT_LT(Distance(PositionOf(First), line), 1);
    // Both players have finished, yet the match itself goes on.
    EXPECT_EQ(Match.State(), GameState::Running);
}

TEST_F(Racing, ABotThatFinishesFirstTakesTheWin) {
    Start();
    Finish(Match.Frame().First<PathHolder>(), 0);
    // The bot has already won, so the player loses, and no win event is raised because the winner
    // is not a player.
    Finish(First, 1);
    EXPECT_THAT(Winners(), IsEmpty());
    EXPECT_THAT(Losers(), ElementsAre(kFirstPlayer));
}

TEST_F(Racing, AKartThatFallsIntoTheCanyonComesBackAtItsLastCheckpoint) {
    Start();
    MoveTo(First, "Stage02/Checkpoint/Trigger");
    // The first move registers the checkpoint. This one puts the kart 30 units to the side, where
    // it falls and must die within three seconds.
    MoveTo(First, "Stage02/Checkpoint/Trigger", {30, 0, 0});
    ASSERT_TRUE(Match.StepUntil([&] { return IsDead(Match.Frame(), First); }, 3 * kTicksPerSecond));

    Match.Command(kFirstPlayer, CommandRespawnEntity{.EntityRef = First});
    Match.Step(kTicksPerSecond);
    EXPECT_LT(Distance(PositionOf(First), PositionOf(Match.Node("Stage02/Checkpoint/Trigger"))), 1);
}

TEST_F(Racing, ALateJoinerDrivesOffFromTheOrigin) {
    Start();
    Match.Step(3 * kTicksPerSecond);
    const PlayerSlot latecomer(2);
    const EntityHandle kart = Match.Join(latecomer);
    Match.Hands(latecomer).Move(FixedVector3::Forward());
    Match.Step(2 * kTicksPerSecond);
    // The kart starts at the origin, so Z is the distance it has driven in two seconds.
    EXPECT_GT(PositionOf(kart).Z, 12);
}

}  // namespace
}  // namespace zovu::simulation
