/*
 * Checks that the course maps can be played from start to finish. A headless player has to reach
 * the finish through the checkpoints in order, six characters must find ground at the start, and a
 * rolling ball must kill whoever stands in its way. The first two run for every course listed at
 * the end, the last on the lava course alone.
 */
#include <gmock/gmock.h>

#include "platform/lockstep/frame/assets/SceneMap.h"
#include "simulation/headless/HeadlessMatch.h"
#include "simulation/match/Characters.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/MatchCommands.h"
#include "simulation/schema/match/RespawnComponents.h"
#include "tests/simulation/support/TestMatch.h"

namespace zovu::simulation {
namespace {

constexpr int kTicksPerMinute = 60 * kTicksPerSecond;

class Course : public testing::TestWithParam<const char*> {};

TEST_P(Course, IsFinishedOnOrdinaryInputByWayOfEveryCheckpoint) {
    HeadlessMatch match(TestAssets(), GetParam(), /*seed=*/1, /*playerCount=*/1);
    const SimFrame& frame = match.Frame();
    match.Step();
    match.Step();
    // Looked up once and used for the whole run, so the test relies on the character keeping its
    // entity through respawns.
    const EntityHandle character = CharacterOf(frame, PlayerSlot(0));
    while (!frame.Has<Finished>(character) && frame.Number() < 6 * kTicksPerMinute) match.Step();

    // The client knows a checkpoint by its node's position, to the last bit.
    std::vector<FixedVector3> checkpoints;
    for (const int node : frame.Map().FindNodes("Stage*/Checkpoint"))
        checkpoints.push_back(frame.Map().Nodes[node].Pose.Position);
    const auto visited = frame.Resolve(frame.Get<VisitedRespawnPointsStorage>(character).visitedRespawns);

    EXPECT_TRUE(frame.Has<Finished>(character)) << "it reached " << visited.Count() << " checkpoints";
    // Compares order and number too: a checkpoint that was skipped, repeated or taken out of turn
    // fails, even if the finish was reached.
    EXPECT_TRUE(std::ranges::equal(visited, checkpoints));
}

TEST_P(Course, HasGroundUnderAllSixStarters) {
    TestMatch match(GetParam());
    for (const PlayerSlot player : kPlayerSlots) match.Join(player);
    // Half a second is enough for a starter without ground to fall well beyond the 0.05 allowed
    // below.
    match.Step(kTicksPerSecond / 2);
    for (auto [entity, link, transform] : match.Frame().Each<PlayerLink, EntityTransform>()) {
        EXPECT_LT(Abs(transform.Position.Y), 0.05_fx) << "player " << link.Player.Index();
    }
}

TEST(CourseLava, AMagmaBallKillsWhoStandsInItsWay) {
    TestMatch match("CourseLava");
    const EntityHandle character = match.Join(PlayerSlot(0));
    // The balls roll once the countdown is over.
    match.Command(PlayerSlot(0), CommandPlayerIsReady{.PlayerRef = PlayerSlot(0)});
    ASSERT_TRUE(match.StepUntil([&] { return match.State() == GameState::Running; }, 4 * kTicksPerSecond));
    const SceneMap& map = match.Frame().Map();
    // The offset is in the waypoint's own space, 1 along y and 5 along z, so it turns with the
    // node if the stage is rotated.
    match.Frame().Get<EntityTransform>(character).Position =
        map.Nodes[map.FindNodes("Stage08/Waypoint0").at(0)].Pose.TransformPoint({0, 1, 5});

    EXPECT_TRUE(match.StepUntil([&] { return IsDead(match.Frame(), character); }, kTicksPerMinute / 2));
    // Death by the ball must come without a ragdoll.
    EXPECT_EQ(match.Count<EventToggleRagdoll>(), 0);
}

INSTANTIATE_TEST_SUITE_P(, Course, testing::Values("CourseBasics", "CourseCandy", "CourseLava", "Gauntlet"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace zovu::simulation
