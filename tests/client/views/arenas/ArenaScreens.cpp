/*
 * Takes pictures of arena matches at set moments. Each test starts a level, advances the clock by
 * a fixed time, moves the player or the ball where the scene needs it, and captures the result.
 */
#include "client/views/SimMath.h"
#include "simulation/schema/modes/KingOfTheHill.h"
#include "tests/client/views/arenas/ArenaTest.h"

namespace zovu::client {
namespace {

using namespace simulation;

class ArenaScreens : public ArenaTest {
protected:
    void ShowTeamGame(const QString& map) {
        Play(map);
        Advance(1.2);
        Screenshot(map.toLower());

        Teleport({3, 0, 9}, -10);
        ScoreAgainst(Team::RedTeam);
        Advance(0.6);
        Screenshot(map.toLower() + "-goal");
    }
};

TEST_F(ArenaScreens, Football) {
    ShowTeamGame("Football");
}

TEST_F(ArenaScreens, Hockey) {
    ShowTeamGame("Hockey");
}

TEST_F(ArenaScreens, KingOfTheHill) {
    Play("KingOfTheHill");
    Advance(0.8);
    Screenshot("king-of-the-hill-start");

    Advance(5);
    EnterARing();
    Advance(3.4);
    Screenshot("king-of-the-hill");
}

TEST_F(ArenaScreens, FallingFloor) {
    Play("FallingFloor");
    Advance(1.4);
    // A failed walk ends the test here, so no picture is taken from the wrong tile.
    ASSERT_TRUE(WalkTo({-3, 0, 0}));
    Advance(1);
    Screenshot("falling-floor");
}

}  // namespace
}  // namespace zovu::client
