/*
 * Tests how characters and loose bodies react to stuns, damage and pushes. Most reactions are
 * raised by signals or by writing components, without a weapon, so that the force, the level and
 * the timing are exact. The fixture's Bob is the victim throughout, and the ball from the shared
 * map serves as both the thing that hits and the thing that is pushed.
 */
#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/physics/DynamicBody.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/combat/ReactionComponents.h"
#include "simulation/schema/combat/ReactionConfigs.h"
#include "simulation/schema/combat/ReactionSignals.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/match/MatchEvents.h"
#include "tests/simulation/combat/CombatTest.h"

namespace zovu::simulation {
namespace {

using testing::ElementsAre;
using ReactionsTest = CombatTest;

// Four hits give only three levels. The first gives level 1; the second lands during that stun, so
// it extends the timer to the full StunTime and adds no level. The next two come after waiting,
// for levels 2 and 3. Level 3 turns the ragdoll on, and the end of that stun resets the level to
// 0.
TEST_F(ReactionsTest, LevelsAddUpToAFullStunAndAHitDuringAStunOnlyProlongsIt) {
    const auto hit = [&] { frame_.Signal<AddStunLevelSignal>(bob_, 1, FixedVector3{0, 0, 250}); };
    hit();
    EXPECT_EQ(frame_.Get<IsStun>(bob_).Timer, 0.25_fx);
    hit();
    EXPECT_EQ(frame_.Get<IsStun>(bob_).Timer, frame_.Asset(InitDataOf(frame_).StunConfig).StunTime);
    for (int i = 0; i < 2; ++i) {
        WaitOut<IsStun>(bob_);
        hit();
    }
    WaitOut<IsStun>(bob_);
    EXPECT_THAT(match_.Values(&EventStunDataChanged::StunLevel), ElementsAre(1, 2, 3, 0));
    EXPECT_THAT(match_.Values(&EventToggleRagdoll::IsActive), ElementsAre(true, false));
}

TEST_F(ReactionsTest, QueuedDamageKillsOnceAndDeathEndsTheRagdoll) {
    frame_.Signal<AddStunSignal>(bob_, FixedVector3{100'000, 0, 0});
    // The huge push is cut to exactly the receiver's limit.
    EXPECT_EQ(frame_.Get<DynamicBody>(bob_).Force.X, frame_.Get<RagdollReceiver>(bob_).ForceLimit);

    auto& health = frame_.Get<Health>(bob_);
    for (int tick = 0; tick < 3; ++tick) {
        // Both entries are absorbed in the same tick, 60 in all. From 100, for example, two ticks
        // lead to -20, and the third tick's 60 then changes nothing.
        for (int i = 0; i < 2; ++i) frame_.Resolve(health.DamageToAbsorb).Add({ann_, bob_, 30});
        match_.Step();
    }
    EXPECT_EQ(health.Amount, -20);
    EXPECT_EQ(match_.Count<EventOnEntityDeath>(), 1);
    EXPECT_FALSE(frame_.Has<IsStun>(bob_) || frame_.Has<IsRagdoll>(bob_));
}

TEST_F(ReactionsTest, OnlyAFastBallStunsAndOnlyAnApplicatorShovesOne) {
    const EntityHandle ball = match_.Node("Ball");
    auto& body = frame_.Get<DynamicBody>(ball);
    const auto roll = [&](Fixed64 speed) {
        frame_.Get<EntityTransform>(ball).Position = {30, 0.5_fx, 1.5_fx};
        Place(bob_, {30, 0, 3});
        // Set after Place, whose three ticks would otherwise already roll the ball towards Bob.
        body.Velocity = {0, 0, speed};
        match_.Step(kTicksPerSecond / 2);
        return frame_.Has<IsRagdoll>(bob_);
    };
    // The slow roll comes first because it leaves Bob standing for the fast one.
    EXPECT_FALSE(roll(8));
    EXPECT_TRUE(roll(25));

    frame_.Add(ann_, ForceApplicator{RefTo(*TestAssets().FindNamed<ForceApplicatorConfig>("Shove"))});
    frame_.Get<EntityTransform>(ball).Position = {60, 0.5_fx, 1.5_fx};
    // Clears the speed and spin left from the last roll, so that only Ann's walk can carry the
    // ball from z 1.5 past 5.
    body.Velocity = body.AngularVelocity = {};
    Place(ann_, {60, 0, 0});
    match_.Hands(kAnn).Move(FixedVector3::Forward());
    match_.Step(kTicksPerSecond);
    EXPECT_GT(PositionOf(ball).Z, 5);
}

}  // namespace
}  // namespace zovu::simulation
