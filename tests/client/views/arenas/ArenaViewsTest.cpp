/*
 * Plays each arena mode from its menu card to the result screen and back, and compares what the
 * views show with the state of the simulation. The tests write scores, timers and positions
 * straight into the frame, step the match so that the views follow, and then read texts, decals
 * and scene objects. Football and hockey share one parameterised test.
 */
#include "client/session/binding/MapNodeView.h"
#include "client/session/binding/MapViews.h"
#include "client/shell/audio/AudioSystem.h"
#include "client/views/SimMath.h"
#include "client/views/arenas/hill/AddPointView.h"
#include "client/views/arenas/soccer/BallMarkers.h"
#include "client/views/arenas/soccer/SoccerGoal.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/render/components/Animator.h"
#include "platform/engine/render/components/DecalProjector.h"
#include "platform/engine/render/components/ModelRenderer.h"
#include "platform/engine/scene/World.h"
#include "platform/lockstep/bots/BotStateMachineAgent.h"
#include "simulation/schema/modes/KingOfTheHill.h"
#include "tests/client/views/arenas/ArenaTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using namespace simulation;

struct TeamGame {
    const char* Map;
    // How many GameBallCircle components the ball must have on this map.
    size_t Markers;
    // When set, the test also scores against blue. That makes it 1:1, and the expected title at
    // the end of the time changes from "Victory!" to "Defeat".
    bool EndsLevel;
};

class TeamGameTest : public ArenaTest, public testing::WithParamInterface<TeamGame> {
protected:
    void ExpectMarkersOnTheBallTowardsTheRedGoal() {
        ASSERT_TRUE(AdvanceUntil([] { return FindComponent<GameBallCircle>() != nullptr; }, 5));
        const EntityHandle ball = Frame().First<simulation::SoccerBall>();
        // The ball is turned by 70 degrees on purpose. A marker that merely turned with it would
        // have a forward z of about cos 70 = 0.34 and fail the check for 0.9 below.
        Frame().Get<EntityTransform>(ball) = {{5, 2, 3}, FixedQuaternion::Euler({0, 70, 0})};
        Advance(0.3);

        const std::vector<GameBallCircle*> markers = FindComponents<GameBallCircle>();
        EXPECT_EQ(markers.size(), GetParam().Markers);
        for (const GameBallCircle* marker : markers) {
            const QVector3D offset = marker->Object().Position() - EntityViewBinding::Find(ball)->Object().Position();
            // Height is left out, so a marker may lie above or below the ball's centre.
            EXPECT_LT(std::hypot(offset.x(), offset.z()), 0.01f);
            // From x = 5 the goal lies mostly along +z and a little towards -x, hence the two
            // bounds.
            EXPECT_GT(marker->Object().Forward().z(), 0.9f);
            EXPECT_LT(marker->Object().Forward().x(), -0.2f);
        }
    }
};

TEST_P(TeamGameTest, IsPlayedFromTheLevelCardToTheResultAndBack) {
    PlayFromTheMenu(GetParam().Map);
    FreezeBots();
    EXPECT_TRUE(IsShown("blue/own"));
    EXPECT_FALSE(IsShown("red/own"));
    ExpectMarkersOnTheBallTowardsTheRedGoal();

    ScoreAgainst(Team::RedTeam);
    EXPECT_EQ(TextOf("blue/score") + ":" + TextOf("red/score"), "1:0");
    for (const SoccerGoal* goal : FindComponents<SoccerGoal>()) {
        // Only the goal that was hit may sound.
        EXPECT_EQ(goal->Object().Require<AudioSource>().IsPlaying(), goal->Team() == Team::RedTeam);
    }
    // The first ball is gone by now, so this checks that its markers went with it and that the new
    // ball has its own.
    ExpectMarkersOnTheBallTowardsTheRedGoal();

    if (GetParam().EndsLevel) {
        ScoreAgainst(Team::BlueTeam);
        EXPECT_EQ(TextOf("red/score"), "1");
    }
    RunOutTheClock();
    LeaveThrough(GetParam().EndsLevel ? "Defeat" : "Victory!");
}

// The map name becomes part of the test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Arenas, TeamGameTest,
                         testing::Values(TeamGame{"Football", 2, false}, TeamGame{"Hockey", 1, true}),
                         [](const auto& game) { return game.param.Map; });

class KingOfTheHillTest : public ArenaTest {
protected:
    QString Row(const QString& row) { return TextOf(row + "/place") + " " + TextOf(row + "/points"); }
};

TEST_F(KingOfTheHillTest, IsPlayedFromTheLevelCardToTheResultAndBack) {
    PlayFromTheMenu("KingOfTheHill");
    FreezeBots();
    EXPECT_EQ(Row("own"), "- 0");

    // Gives a bot the lead, so that the player's first point must put the player second and not
    // first.
    Frame().Get<KingRingReceiver>(Frame().First<BotStateMachineAgent>()).Points = 7;
    const EntityHandle ring = EnterARing();
    // This view appears when a point is awarded, so the rows are read only after that.
    ASSERT_TRUE(AdvanceUntil([] { return FindComponent<AddPointView>() != nullptr; }, 2));
    EXPECT_EQ(Row("top0"), "1 7");
    EXPECT_EQ(Row("top1"), "2 1");
    // The name is appended to the row, so the comparison passes only if it is empty.
    EXPECT_EQ(Row("top2") + TextOf("top2/name"), "3 0");
    EXPECT_EQ(Row("own"), "2 1");
    EXPECT_EQ(TextOf("KingOfTheHillFullPointsView/points"), "1");

    const KingOfTheHillConfig& rules = KingOfTheHillConfigOf(Frame());
    // With a quarter of the time on the timer, the fill must be 1 - 1/4 = 0.75 of the frame's
    // width. The tolerance leaves room for the two steps taken.
    Frame().Get<simulation::KingRing>(ring).ExistTimer = rules.RingExistTime / 4;
    Step(2);
    const auto width = [&](const char* decal) {
        return EntityViewBinding::Find(ring)->Object().Find(decal)->Require<DecalProjector>().Look.Size.x();
    };
    EXPECT_NEAR(width("Fill") / width("Frame"), 0.75f, 0.01f);

    // The player still stands in the ring, so the next point reaches the winning score and ends
    // the match.
    Frame().Get<KingRingReceiver>(Player().Entity()).Points = rules.PointsToWinn - 1;
    LeaveThrough("Victory!");
}

TEST_F(KingOfTheHillTest, ARingWithNowhereToGoIsHiddenUntilAPositionIsFree) {
    Play("KingOfTheHill");
    const EntityHandle ring = Frame().First<simulation::KingRing>();
    // Resolves the list anew on each call, so no reference to it is held across a step.
    const auto freePositions = [&] {
        return Frame().Resolve(Frame().FindSingleton<KingRingPositions>()->FreePositions);
    };
    // Taken before the list is cleared, so that a valid position can be put back later.
    const EntityHandle spare = freePositions()[0];
    freePositions().Clear();
    Frame().Get<simulation::KingRing>(ring).ExistTimer = 0;
    Step(2);
    EXPECT_FALSE(EntityViewBinding::Find(ring)->Object().IsActive());

    // The timer is not touched again: the waiting ring has to notice the free position by itself.
    freePositions().Add(spare);
    Step(2);
    EXPECT_TRUE(EntityViewBinding::Find(ring)->Object().IsActive());
}

using FallingFloorTest = ArenaTest;

TEST_F(FallingFloorTest, IsPlayedFromTheLevelCardToTheResultAndBack) {
    PlayFromTheMenu("FallingFloor");
    SceneObject& tile = *MapViews::Instance()->FindObjects("Layer1/TileMiddle").at(0);
    auto& model = tile.Require<ModelRenderer>();
    const auto blueness = [&] { return model.Style.Look.Tint.z(); };
    const float untouched = blueness();

    // Silences any earlier pop, so that the sound found below comes from this tile.
    AudioSystem::Stop(SoundType::Pop);
    Teleport(tile.Position() + kUp / 2);
    ASSERT_TRUE(AdvanceUntil([&] { return model.GetAnimator().CurrentClip() == "Shake"; }, 1));
    EXPECT_TRUE(AudioSystem::IsPlaying(SoundType::Pop));
    ASSERT_TRUE(AdvanceUntil([&] { return !tile.IsActive(); }, 3));
    EXPECT_LT(blueness(), untouched / 2);

    // Puts the player far below the floor, which has to count as a fall and lose the match.
    Teleport(tile.Position() - 28 * kUp);
    LeaveThrough("Defeat");
}

}  // namespace
}  // namespace zovu::client
