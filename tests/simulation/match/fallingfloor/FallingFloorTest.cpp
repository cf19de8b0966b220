/*
 * Tests the falling floor mode from a single tile up to a whole match. The tile test follows one
 * tile from the first step to its destruction, the next ones kill characters or end the match by
 * signal to see who wins, and one checks that a bad tile list stops the map from loading. The last
 * plays the real map with six players until a single one is left.
 */
#include "platform/lockstep/bots/BotStateMachineAgent.h"
#include "simulation/headless/HeadlessMatch.h"
#include "simulation/match/Characters.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/MatchEvents.h"
#include "simulation/schema/match/MatchSignals.h"
#include "simulation/schema/movement/MovementEvents.h"
#include "tests/simulation/support/Playground.h"

namespace zovu::simulation {
namespace {

using testing::ElementsAre;

constexpr std::string_view kMode = R"("GameMode": "FallingFloor")";

TEST(FallingFloor, ATileCountsOneStepAtATimeAndFallsAfterItsLast) {
    // Two tiles 1 thick are stacked at 4.5 and 2, and only the upper one, Tile0, is listed.
    Playground match(
        R"({"Name": "Tile", "Box": [2, 1, 2], "At": [[0, 4.5, 0], [0, 2, 0]], "Collider": {"Tag": "FallingFloorCollider",
        "Asset": {"Type": "FallingFloorTileConfig", "MaxSteps": 3, "DamageDuration": 0.5, "DestroyDuration": 0.25}}})",
        R"("GameMode": "FallingFloor", "FallingFloorTilesIndexes": ["@Tile0"])");
    // The top of the upper tile: 4.5 plus half its thickness.
    match.Position().Y = 5;
    // Steps 1 and 2 each take DamageDuration, and step 3 takes DestroyDuration. At 60 ticks per
    // second these are 30, 30 and 15 ticks, each with one more tick for the change.
    EXPECT_THAT(match.StepUntil([&] { return match.Count<EventOnFallingFloorTileDestroy>() > 0; }), 31 + 31 + 16);
    EXPECT_THAT(match.Values(&EventOnFallingFloorTileStartDamaging::StepCount), ElementsAre(1, 2));
    EXPECT_THAT(match.Values(&EventOnFallingFloorTileDamage::StepCount), ElementsAre(1, 2));
    EXPECT_THAT(match.Values(&EventOnFallingFloorTileStartDestroying::StepCount), ElementsAre(3));
    EXPECT_THAT(match.Values(&EventOnFallingFloorTileDestroy::triggerIndex), ElementsAre(1));

    match.Step(kTicksPerSecond);
    // The player falls from 5 through the unlisted tile, whose top is at 2.5, down to the ground.
    EXPECT_THAT(match.Position().Y, IsNear(0, 0.01_fx)) << "a tile that is not listed bears nobody";
}

TEST(FallingFloor, TheLastPlayerWinsOnlyOnceTheBotsHaveFallenToo) {
    Playground match("{}", kMode);
    SimFrame& frame = match.Frame();
    const EntityHandle loser = match.Join(kSecondPlayer);
    // A bare entity with these two components is enough to count as a living bot.
    const EntityHandle bot = frame.Create();
    frame.Add<BotStateMachineAgent>(bot);
    frame.Add<DeathState>(bot);

    Kill(frame, loser);
    EXPECT_EQ(match.State(), GameState::Running);
    Kill(frame, bot);
    // The bot's fall has already settled the match, so the winner's own death afterwards must
    // neither cost the win nor count as a loss.
    Kill(frame, match.Character);
    EXPECT_EQ(match.State(), GameState::Ended);
    EXPECT_THAT(match.Values(&EventOnGameLoose::Player), ElementsAre(kSecondPlayer));
    EXPECT_THAT(match.Values(&EventOnGameWin::Player), ElementsAre(kFirstPlayer));
}

TEST(FallingFloor, NobodyWinsIfTimeRunsOutOnTwo) {
    Playground match("{}", kMode);
    match.Join(kSecondPlayer);
    match.Frame().Signal<ForceGameEndSignal>();
    // The win event is still sent, but with an empty slot in place of a winner.
    EXPECT_THAT(match.Values(&EventOnGameWin::Player), ElementsAre(PlayerSlot()));
}

TEST(FallingFloor, TilesListedOutOfOrderAreRefused) {
    EXPECT_THROW(TestMatch(R"({"Settings": {"FallingFloorTilesIndexes": [2, 1]}})"), ContentError);
}

TEST(FallingFloor, SixPlayersPlayTheMapUntilOneIsLeft) {
    HeadlessMatch match(TestAssets(), "FallingFloor", /*seed=*/1, kMaxPlayers);
    const SimFrame& frame = match.Frame();
    const GameController& controller = GlobalsOf(frame).GameController;
    while (controller.State != GameState::Ended && frame.Number() < 180 * kTicksPerSecond) match.Step();
    // The floor may still give way under the winner.
    for (int tick = 0; tick < 5 * kTicksPerSecond; ++tick) match.Step();

    EXPECT_EQ(controller.State, GameState::Ended);
    EXPECT_GT(controller.GameTimer, 30);
    // Counted after five more seconds on a floor that may be breaking, so the winner must survive
    // the end of the match.
    EXPECT_EQ(std::ranges::count_if(kPlayerSlots,
                                    [&](PlayerSlot player) { return !IsDead(frame, CharacterOf(frame, player)); }),
              1);
}

}  // namespace
}  // namespace zovu::simulation
