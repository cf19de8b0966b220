/*
 * Checks the level's spawners, destroyers and timers, each in a tiny scene written as JSON. The
 * tests step the match and watch entity lists and components change, often by counting the ticks
 * until a condition holds. Lists are resolved once and then read again after stepping, so they act
 * as live views of the frame's data and not as copies.
 */
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/LevelComponents.h"
#include "simulation/schema/match/RespawnComponents.h"
#include "tests/simulation/support/Playground.h"

namespace zovu::simulation {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

TEST(EntitySpawnSystem, FillsUpBesideItselfAndReplacesWhatIsDestroyed) {
    // The limit need not be whole: 1 and 2 are below 2.5, so another entity is made each time, and
    // at 3 spawning stops.
    Playground match(R"({"Name": "Spawner", "Position": [10, 7, 20], "Components": {"EntitySpawner": {
        "EntityPrototypes": [{"Components": {"EntityTransform": {"Position": [0, 3, 0]}, "RespawnPosition": {}}}],
        "MaxSpawnAmount": 2.5, "SpawnRadius": 2,
        "SpawnIntervalMin": 0.1, "SpawnIntervalMax": 0.2}}})");
    SimFrame& frame = match.Frame();
    const auto spawned = frame.Resolve(frame.Get<EntitySpawner>(match.Node("Spawner")).Spawned);
    // The first entity is there before the test runs a single step, without waiting for an
    // interval.
    EXPECT_EQ(spawned.Count(), 1);

    match.Step(kTicksPerSecond);
    // The destroyed entity must leave the list, or its place would stay taken and only two living
    // ones would remain.
    frame.Destroy(spawned[0]);
    match.Step(kTicksPerSecond);
    EXPECT_EQ(spawned.Count(), 3);
    for (const EntityHandle entity : spawned) {
        const FixedVector3& position = frame.Get<EntityTransform>(entity).Position;
        // The random offset runs from 0 to the radius of 2 on X and Z and is added to the
        // spawner's own position. Height is not taken from the spawner at 7 but from the
        // prototype, which says 3.
        EXPECT_THAT(position.X, AllOf(Ge(10), Le(12)));
        EXPECT_EQ(position.Y, 3);
        EXPECT_THAT(position.Z, AllOf(Ge(20), Le(22)));
        // The respawn position must follow the final spot, or a respawn would send the entity
        // elsewhere.
        EXPECT_EQ(frame.Get<RespawnPosition>(entity).position, position);
    }
}

TEST(EntitySpawnSystem, APointGivesItsPoseAtEachInterval) {
    Playground match(
        R"({"Name": "Point", "Position": [1, 2, 3], "Rotation": [0, 90, 0], "Components": {"EntitySpawnerByPoints": {
        "Prefab": {}, "SpawnPointsRefs": ["@."], "ApplyRotation": true, "MaxSpawnAmount": 3, "SpawnIntervalMin": 0.5, "SpawnIntervalMax": 0.5}}})");
    SimFrame& frame = match.Frame();
    const auto spawned = frame.Resolve(frame.Get<EntitySpawnerByPoints>(match.Node("Point")).Spawned);
    match.StepUntil([&] { return spawned.Count() == 2; });
    // Counting starts at the second entity so that one full interval is measured: half a second
    // takes 31 ticks. After the third the limit is reached, and a further second brings none.
    EXPECT_EQ(match.StepUntil([&] { return spawned.Count() == 3; }), 31);
    EXPECT_FALSE(match.StepUntil([&] { return spawned.Count() == 4; }, kTicksPerSecond));
    EXPECT_EQ(frame.Get<EntityTransform>(spawned[2]), frame.Get<EntityTransform>(match.Node("Point")));
}

TEST(EntityDestroySystem, EachMarkAnswersToItsOwnDestroyer) {
    // The trigger box spans heights 8 to 12 and the ball's radius is 0.5. Entry from above is thus
    // at 12.5 and exit below at 7.5. The distance counts from the origin, which for a ball at X 0
    // and Z 0 equals its height.
    const std::pair<const char*, Fixed64> marksAndHeights[]{
        {R"("DestroyableOnTrigger": {})", 12.5_fx},
        {R"("DestroyableOnTriggerExit": {})", 7.5_fx},
        {R"("DestroyableByDistance": {"DistanceToBeDestroy": 14})", 14}};
    for (const auto& [mark, height] : marksAndHeights) {
        SCOPED_TRACE(mark);
        // The ball crosses the trigger at an even speed: downward, unless its end lies above.
        TestMatch match(fmt::format(R"({{"Nodes": [
            {{"Box": [4, 4, 4], "Position": [0, 10, 0], "Collider": {{"IsTrigger": true}},
              "Components": {{"DestroyerOnTrigger": {{}}, "DestroyerOnTriggerExit": {{}}}}}},
            {{"Name": "Ball", "Sphere": 0.5, "Position": [0, 13, 0],
              "Components": {{"DynamicBody": {{"GravityScale": 0, "Velocity": [0, {}, 0]}}, {}}}}}]}})",
                                    height > 13 ? 6 : -6, mark));
        const EntityHandle ball = match.Node("Ball");
        Fixed64 lastHeight;
        match.StepUntil(
            [&] {
                // The transform disappears with the ball, so the last height seen alive is kept
                // for the check.
                const auto* transform = match.Frame().Find<EntityTransform>(ball);
                if (transform) lastHeight = transform->Position.Y;
                return !transform;
            },
            2 * kTicksPerSecond);
        EXPECT_THAT(lastHeight, IsNear(height, 0.25_fx));
    }
}

TEST(TimeLapsedSystem, DropsTheHazardTimersThatRunOut) {
    Playground match(R"({"Components": {"Hazard": {}}})");
    const auto timers = match.Frame().Resolve(match.Frame().FindSingleton<Hazard>()->AlreadyDamaged);
    // The two short timers run out within one tick and stand on both sides of the long one, so
    // removal during the walk must neither skip nor drop a neighbour.
    for (const Fixed64 seconds : {0.01_fx, 1.0_fx, 0.005_fx}) timers.Add({.Timer = seconds});
    match.Step();
    ASSERT_EQ(timers.Count(), 1);
    EXPECT_EQ(timers[0].Timer, 1 - kTickSeconds);
}

TEST(TimeLapsedSystem, APressPlaysTheAttackAnimationOnce) {
    Playground match("{}", R"("CharacterPrototype": {"Base": "Player", "Components": {
        "AttackAnimationState": {"AttackAnimation": {"TotalLength": 0.5}}}})");
    match.Hands(kFirstPlayer).HoldAttack();
    // The count also proves that the animation began, since a state that never animated would meet
    // the condition much sooner.
    EXPECT_EQ(match.StepUntil([&] { return !match.Own<AttackAnimationState>().IsAnimating; }), 33);
}

}  // namespace
}  // namespace zovu::simulation
