/*
 * Runs a character into checkpoints, deadly colliders and finish lines, and checks what a respawn
 * restores and who may ask for one. TriggerAhead places the box, RunAhead brings the character to
 * it, and the events and components show the outcome. Each kind of trigger is tried in all the
 * ways a map can mark it, with the same expectations. The last test calls RespawnSystem directly
 * to study its random choice of place.
 */
#include <set>

#include "platform/lockstep/bots/BotStateMachineAgent.h"
#include "platform/lockstep/physics/ShapeCollider.h"
#include "simulation/match/respawn/RespawnSystem.h"
#include "simulation/schema/bots/BotComponents.h"
#include "simulation/schema/combat/ReactionComponents.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/MatchCommands.h"
#include "simulation/schema/match/MatchEvents.h"
#include "simulation/schema/match/RespawnComponents.h"
#include "tests/simulation/support/Playground.h"

namespace zovu::simulation {
namespace {

using testing::ElementsAre;

/// A trigger two units ahead of the player, made in one of the ways that a map may choose.
std::string TriggerAhead(std::string_view fields) {
    // The box spans Z from 1.5 to 2.5, in the path of a character that runs ahead from the origin.
    // The fields are pasted in as JSON text.
    return fmt::format(R"({{"Box": [4, 2, 1], "Position": [0, 1, 2], {}}})", fields);
}

TEST(Checkpoints, MoveTheRespawnAndCountOnlyOnTheFirstVisit) {
    for (const char* kind : {R"("Collider": {"IsTrigger": true, "Tag": "RespawnPoint"})",
                             R"("Collider": {"IsTrigger": true}, "Components": {"RespawnPoint": {}})"}) {
        SCOPED_TRACE(kind);
        const FixedVector3 checkpoint{0, 1, 2};
        const FixedVector3 elsewhere{9, 0, 9};
        Playground match(TriggerAhead(kind));
        // Each pass starts again from the origin, so that the character enters the trigger anew.
        const auto cross = [&] {
            match.Position() = {};
            match.RunAhead(45);
        };

        match.Own<RespawnPosition>().PositionCanBeChanged = false;
        cross();
        EXPECT_EQ(match.Count<EventRespawnPositionChanged>(), 0);

        match.Own<RespawnPosition>().PositionCanBeChanged = true;
        cross();
        match.Command(kFirstPlayer,
                      CommandSetNewRespawnPosition{.EntityRef = match.Character, .NewRespawnPosition = elsewhere});
        cross();
        // The last pass moves the respawn back from elsewhere to the checkpoint, which is a change
        // but not a new visit. A point set by command counts as a visit too.
        EXPECT_THAT(match.Values(&EventRespawnPositionChanged::newPosition),
                    ElementsAre(checkpoint, elsewhere, checkpoint));
        EXPECT_THAT(match.Values(&EventOnVisitNewRespawnPoint::visitedPoint), ElementsAre(checkpoint, elsewhere));
    }
}

TEST(Death, ComesOnceAndLastsUntilTheRespawn) {
    // A tag, a component or a user tag can make a collider deadly. In the last kind it is solid
    // and no trigger, so touching it has to be enough.
    for (const char* kind : {R"("Collider": {"IsTrigger": true, "Tag": "Lava"})",
                             R"("Collider": {"IsTrigger": true}, "Components": {"Lava": {}})",
                             R"("Collider": {"IsTrigger": true, "UserTag": 1}, "Components": {})",
                             R"("Collider": {"UserTag": 1}, "Components": {})"}) {
        SCOPED_TRACE(kind);
        // Two identical boxes in the same place must still cause a single death.
        Playground match(TriggerAhead(kind) + ',' + TriggerAhead(kind));
        // Below the full 100, so that the respawn can be seen to restore it.
        match.Own<Health>().Amount = 40;
        match.RunAhead(45);
        EXPECT_THAT(match.Values(&EventOnEntityDeath::Entity), ElementsAre(match.Character));
        EXPECT_LT(match.Position().Z, 1.5_fx);
        EXPECT_FALSE(match.Own<ShapeCollider>().Enabled);

        match.Command(kFirstPlayer, CommandRespawnEntity{.EntityRef = match.Character});
        EXPECT_EQ(match.Position(), FixedVector3{});
        EXPECT_EQ(match.Own<CharacterMover>().Velocity, FixedVector3{});
        EXPECT_EQ(match.Own<Health>().Amount, 100);
        EXPECT_FALSE(match.Own<DeathState>().IsDead);
        EXPECT_TRUE(match.Own<ShapeCollider>().Enabled);
    }
}

TEST(Finish, StopsTheRunnerAndCountsOnceForEachRun) {
    for (const char* kind : {R"("Collider": {"IsTrigger": true, "Tag": "Finish"})",
                             R"("Collider": {"IsTrigger": true}, "Components": {"FinishLine": {}})"}) {
        SCOPED_TRACE(kind);
        Playground match(TriggerAhead(kind));
        // The counts add up over the match. The second run reaches 2 only if the respawn has
        // cleared the finish and let the character run again.
        for (const int runs : {1, 2}) {
            match.RunAhead(60);
            EXPECT_EQ(match.Count<EventOnEntityFinished>(), runs);
            EXPECT_LT(match.Position().Z, 2);
            match.Command(kFirstPlayer, CommandRespawnEntity{.EntityRef = match.Character});
        }
    }
}

TEST(Respawn, ObeysOnlyTheCharactersOwnPlayer) {
    Playground match;
    match.Join(kSecondPlayer);
    // An empty handle is tried as well: it must not fall back to the sender's own character.
    for (const EntityHandle named : {match.Character, EntityHandle{}}) {
        match.Command(kSecondPlayer, CommandSetNewRespawnPosition{.EntityRef = named, .NewRespawnPosition = {9, 9, 9}});
        match.Command(kSecondPlayer, CommandRespawnEntity{.EntityRef = named});
    }
    EXPECT_EQ(match.Count<EventRespawnPositionChanged>() + match.Count<EventOnRespawnEntity>(), 0);
}

TEST(Respawn, ARandomPointIsOneOfTheFirstStartPointsOrForABotItsSpawners) {
    Playground match(R"({"Name": "Spawner", "Position": [40, 0, 0], "Components": {}})",
                     R"("BotsSpawnData": {"IncludeInitialsSpawnPointsToRespawn": true, "maxSpawnPointToSpawnBot": 2,
                         "SpawnPoints": [{"Position": [10, 0, 0]}, {"Position": [20, 0, 0]}, {"Position": [30, 0, 0]}]})");
    SimFrame& frame = match.Frame();
    frame.Add<BotsSpawner>(match.Node("Spawner"));
    // Collects the X positions of thirty draws; the set sorts them and drops repeats, which
    // ElementsAre relies on. With even odds among three places, the chance of missing one is about
    // 1 in 64,000.
    const auto placesDrawn = [&] {
        std::set<Fixed64> places;
        for (int i = 0; i < 30; ++i) {
            // The system takes this marker off when it acts on it, so every draw needs a new one.
            frame.Add<RespawnAtRandomRespawnPointComp>(match.Character);
            RespawnSystem().Update(frame);
            places.insert(match.Position().X);
        }
        return places;
    };

    // The limit of 2 leaves out the point at 30. Once the character is a bot, the spawner at 40
    // joins the choice.
    EXPECT_THAT(placesDrawn(), ElementsAre(10, 20));
    frame.Add<BotStateMachineAgent>(match.Character);
    EXPECT_THAT(placesDrawn(), ElementsAre(10, 20, 40));
    EXPECT_FALSE(frame.Has<RespawnAtRandomRespawnPointComp>(match.Character));
}

}  // namespace
}  // namespace zovu::simulation
