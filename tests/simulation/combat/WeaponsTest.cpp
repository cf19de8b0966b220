/*
 * Tests what each weapon does to its victim, its owner and its own cooldown: bat, rope, bees,
 * Medusa, passive boosts and invisibility. A test usually equips the weapon, attacks or aims, and
 * then steps or waits until the effect's component is gone, comparing positions and the order of
 * events. Ann attacks and Bob is mostly the target. Distances matter, because a weapon may find no
 * target and then does nothing.
 */
#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/physics/DynamicBody.h"
#include "platform/lockstep/physics/ShapeCollider.h"
#include "simulation/schema/combat/CombatCommands.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/combat/ReactionComponents.h"
#include "simulation/schema/combat/ReactionSignals.h"
#include "simulation/schema/combat/WeaponComponents.h"
#include "simulation/schema/combat/WeaponEffectComponents.h"
#include "simulation/schema/steal/StealPlayerComponents.h"
#include "tests/simulation/combat/CombatTest.h"

namespace zovu::simulation {
namespace {

using testing::ElementsAre;
using WeaponsTest = CombatTest;

TEST_F(WeaponsTest, ATapSlidesItsVictimAndAFullChargeThrowsHim) {
    Attack();
    EXPECT_EQ(frame_.Get<Stunable>(bob_).StunLevel, 1);
    EXPECT_FALSE(frame_.Has<IsRagdoll>(bob_));
    // The press comes during the first swing and is lost, so the count of started attacks stays at
    // 1.
    Attack();
    EXPECT_EQ(match_.Count<EventOnStartMeleeAttack>(), 1) << "the swing is still running";
    WaitOut<IsStun>(bob_);
    EXPECT_GT(PositionOf(bob_).Z, 4);

    // Waits for the level to fall to 0, so that the ragdoll below comes from the one charged hit
    // and not from levels added up.
    match_.StepUntil([&] { return frame_.Get<Stunable>(bob_).StunLevel == 0; });
    Place(bob_, {0, 0, 1.5_fx});
    match_.ClearEvents();
    Attack(2 * kTicksPerSecond);
    // Two seconds of holding pass through all three charge levels; -1 marks the end of the charge.
    EXPECT_THAT(match_.Values(&EventOnAttackChargeLevelChanged::ChargeLevel), ElementsAre(1, 2, 3, -1));
    ASSERT_TRUE(frame_.Has<IsRagdoll>(bob_));

    WaitOut<IsRagdoll>(bob_);
    match_.Step(kTicksPerSecond);
    EXPECT_GT(PositionOf(bob_).Z, 6);
    // After the throw he must be back on the floor, upright and in the same collision layer as
    // Ann, who was never thrown.
    EXPECT_LT(Abs(PositionOf(bob_).Y), 0.05_fx);
    EXPECT_GT(frame_.Get<EntityTransform>(bob_).Up().Y, 0.99_fx);
    EXPECT_EQ(frame_.Get<ShapeCollider>(bob_).Layer, frame_.Get<ShapeCollider>(ann_).Layer);
}

TEST_F(WeaponsTest, AStunCancelsAChargeAndASelectionReleasesIt) {
    match_.Hands(kAnn).HoldAttack();
    match_.Step(10);
    // Hits Ann while her charge is building, so that the following tick, with the button let go,
    // starts no swing.
    frame_.Signal<OnEntityStunSignal>(ann_);
    match_.Step();
    EXPECT_EQ(match_.Count<EventOnStartMeleeAttack>(), 0);

    match_.Hands(kAnn).HoldAttack();
    match_.Step(10);
    // Held again so that the button is still down when the selection arrives: the swing then comes
    // from the selection, not from letting go.
    match_.Hands(kAnn).HoldAttack();
    Select(2);
    EXPECT_EQ(match_.Count<EventOnStartMeleeAttack>(), 1);
    EXPECT_EQ(match_.Count<EventOnStopMeleeAttack>(), 1);
    // The bat cools down although it is no longer in the hand, so changing weapons does not avoid
    // the cooldown.
    EXPECT_TRUE(frame_.Has<WeaponInCooldown>(frame_.Get<WeaponInventory>(ann_).WeaponIn(1)));
}

TEST_F(WeaponsTest, TheBatAlsoStunsTheDummyAndDrivesABallButNotFromAThiefsHands) {
    Place(ann_, {20, 0, 0});
    // While Ann has this component, her attack starts nothing. The same attack works as soon as it
    // is removed.
    frame_.Add(ann_, StealPlayerComponent{bob_});
    Attack();
    EXPECT_EQ(match_.Count<EventOnStartMeleeAttack>(), 0);
    frame_.Remove<StealPlayerComponent>(ann_);
    Attack();
    match_.Step(kTicksPerSecond);
    EXPECT_EQ(match_.Count<EventAttackTutorialBotIsStunned>(), 1);

    Place(ann_, {30, 0, 0});
    Attack();
    match_.Step(kTicksPerSecond);
    EXPECT_GT(PositionOf(match_.Node("Ball")).Z, 5);
}

TEST_F(WeaponsTest, ARopeTowsItsCatchUntilTheShooterSelectsAnotherWeapon) {
    Place(bob_, {0, 0, 13});
    Equip("Rope");
    match_.Command(kAnn, CommandUseAimWeapon{.AimPosition = {0, 1, 13}, .CameraPosition = {0, 3, -5}});
    ASSERT_TRUE(frame_.Has<IsRagdoll>(bob_));

    Place(ann_, {0, 0, -6});
    match_.Step(kTicksPerSecond / 2);
    // Had Bob stayed at z 13, Ann at -6 would be 19 away, so a distance below 15 means that he was
    // towed.
    EXPECT_LT(Distance(PositionOf(ann_), PositionOf(bob_)), 15);

    Select(1);
    EXPECT_FALSE(frame_.First<PullRope>());
    EXPECT_LE(WaitOut<IsRagdoll>(bob_), 2);
    // Releasing the catch must also switch off the joint that tied him, not just remove the rope's
    // entity.
    EXPECT_FALSE(frame_.Resolve(frame_.Get<BodyJoints>(bob_).Joints)[0].Enabled);
}

TEST_F(WeaponsTest, AMissedRopeStopsAtAWallOrAtItsLengthAndThenFreesTheWeapon) {
    Equip("Rope");
    const auto fire = [&](const FixedVector3& aim) {
        // Lets the second shot follow at once, without waiting for the cooldown of the first.
        frame_.Remove<WeaponInCooldown>(frame_.Get<EquippedWeapon>(ann_).WeaponEntity);
        match_.Command(kAnn, CommandUseAimWeapon{.AimPosition = aim, .CameraPosition = {0, 3, -5}});
        // Copied, because the component is gone by the time its anchors are compared.
        const PullRope rope = *frame_.FindSingleton<PullRope>();
        EXPECT_EQ(WaitOut<PullRope>(frame_.First<PullRope>()), kTicksPerSecond / 2);
        return rope;
    };
    // The wall is centred at x -5 and is 1 thick, so its near face is at -4.5.
    EXPECT_NEAR(fire({-20, 1, 0}).TargetAnchor.X.ToDouble(), -4.5, 0.01);
    // Nothing is in the way of this shot, so the rope ends at its full length of 14.
    const PullRope skyward = fire({0, 50, 50});
    EXPECT_NEAR(Distance(skyward.OwnerAnchor, skyward.TargetAnchor).ToDouble(), 14, 0.01);
}

TEST_F(WeaponsTest, BeesNeedATargetAndThenReverseHisForward) {
    Place(bob_, {0, 0, 30});
    Equip("Bees");
    Attack();
    // Bob is 30 away and out of reach. An attack without a target must not use up the weapon, so
    // no cooldown starts.
    EXPECT_FALSE(frame_.First<WeaponInCooldown>());

    Place(bob_, {5, 0, 10});
    Attack();
    match_.Hands(kBob).Move(FixedVector3::Forward());
    match_.Step(kTicksPerSecond);
    // Bob walks forward from z 10 yet ends below 6, because his input is reversed.
    EXPECT_LT(PositionOf(bob_).Z, 6);
    EXPECT_TRUE(WaitOut<BeeDebuff>(bob_));
    EXPECT_THAT(match_.Values(&EventOnNewClosestToPlayerSelected::TargetEntity), ElementsAre(bob_));
    EXPECT_EQ(match_.Count<EventOnEndBeeWeaponDebuff>(), 1);
}

TEST_F(WeaponsTest, MedusaPetrifiesEvenALightlyStunnedVictimWhoStandsUpAfterwards) {
    Equip("Medusa");
    // Puts Bob in a light stun first, since a hit during a stun would normally only prolong it;
    // the Medusa must still make him a ragdoll.
    frame_.Signal<AddStunLevelSignal>(bob_, 1, FixedVector3{1000, 0, 0});
    Attack();
    EXPECT_TRUE(frame_.Has<IsRagdoll>(bob_));
    EXPECT_FALSE(frame_.Has<IsStun>(ann_));

    WaitOut<IsStun>(bob_);
    // A standing character's body is kinematic again once the ragdoll is over.
    EXPECT_TRUE(frame_.Get<DynamicBody>(bob_).IsKinematic);
    EXPECT_THAT(match_.Values(&EventToggleFreezeRagdoll::IsActive), ElementsAre(true, false));
}

TEST_F(WeaponsTest, PassiveBoostsLastUntilTheNextSelection) {
    const auto runAndJump = [&] {
        Place(ann_, {10, 0, -50});
        match_.Hands(kAnn).Move(FixedVector3::Forward());
        match_.Hands(kAnn).HoldJump();
        match_.Step(kTicksPerSecond / 2);
        // Measured after half a second, in the middle of the jump. The two seconds that follow let
        // Ann land before the next run.
        const FixedVector3 covered = PositionOf(ann_) - FixedVector3{10, 0, -50};
        match_.Step(2 * kTicksPerSecond);
        return covered;
    };
    const FixedVector3 plain = runAndJump();
    Equip("RunBoost");
    EXPECT_GT(runAndJump().Z, plain.Z * 1.2_fx);
    Equip("GravityBoost");
    const FixedVector3 light = runAndJump();
    EXPECT_GT(light.Y, plain.Y * 1.5_fx);
    // Exactly equal, not just close: the run boost must have ended completely when the gravity
    // boost was selected.
    EXPECT_EQ(light.Z, plain.Z);
}

TEST_F(WeaponsTest, InvisibilityEndsByTimeOrByAStunAndACooldownOfZeroEndsAtOnce) {
    Equip("Invisibility");
    Attack();
    EXPECT_NEAR(WaitOut<IsInvisible>(ann_).value(), 8 * kTicksPerSecond, 2);

    // A cooldown at zero must be removed by the next tick, or the second attack would not hide Ann
    // again.
    frame_.FindSingleton<WeaponInCooldown>()->CooldownRemaining = 0;
    match_.Step();
    Attack();
    frame_.Signal<AddStunSignal>(ann_, FixedVector3::Zero());
    match_.Step();
    // Two full rounds: the first ends by time, the second by the stun.
    EXPECT_THAT(match_.Values(&EventOnPlayerChangeVisibility::IsVisible), ElementsAre(false, true, false, true));
}

}  // namespace
}  // namespace zovu::simulation
