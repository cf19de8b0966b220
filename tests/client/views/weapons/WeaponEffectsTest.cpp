/*
 * Checks what players see and hear of weapon effects: marks, stars, ropes, swarms, tints, traps,
 * camera and sound. Most tests arm both players, place the rival, let one of them attack and then
 * look at the views, both while the effect lasts and after it should have ended. The rope's shape
 * is a static calculation and is tested without a match.
 */
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "client/session/camera/PlayerFollowCamera.h"
#include "client/session/character/PlayerCharacterView.h"
#include "client/shell/audio/AudioSystem.h"
#include "client/views/weapons/effects/MantrapEntityView.h"
#include "client/views/weapons/effects/PullRopeEntityView.h"
#include "client/views/weapons/effects/WeaponAreaOfEffectView.h"
#include "client/views/weapons/effects/WeaponFollowVisualEffect.h"
#include "platform/engine/render/components/DecalProjector.h"
#include "platform/engine/render/components/ModelRenderer.h"
#include "platform/engine/scene/World.h"
#include "simulation/schema/combat/WeaponEffectComponents.h"
#include "tests/client/views/weapons/ArmouryTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using namespace simulation;

class WeaponEffectsTest : public ArmouryTest {
protected:
    static QString LookOf(const PlayerView& character) {
        const auto& look = character.Object().Require<PlayerCharacterView>().Model().Style.Look;
        // The tint's strength alone tells the looks apart, not its colour: zero is plain, above
        // 0.8 is stone, and whatever lies between, 0.8 included, counts as red.
        return look.TintAmount == 0 ? "plain" : look.TintAmount > 0.8f ? "stone" : "red";
    }

    static const DecalProjector& ReachOf(const PlayerView& character) {
        return character.Object().Require<WeaponAreaOfEffectView>().Object().Require<DecalProjector>();
    }
};

TEST_F(WeaponEffectsTest, AChargeLightsItsMarksAndTheBlowLeavesAsManyStars) {
    PlayArmed({"Bat"}, {0, 0, 1.2f});
    PressFinger(0, CenterOf("attackButton"));
    Advance(0.7);
    EXPECT_TRUE(IsShown("mark2"));
    EXPECT_FALSE(IsShown("mark3"));
    EXPECT_FALSE(IsShown("stunStar0"));

    LiftFinger(0);
    // Two marks give two stars, numbered from zero. After 2.2 s the last one is half used up while
    // the first is still full, so 1.5 stars remain and they empty from the end.
    Advance(2.2);
    EXPECT_FALSE(IsShown("chargeMarks"));
    EXPECT_EQ(PropertyOf("stunStar0", "fill").toDouble(), 1);
    EXPECT_NEAR(PropertyOf("stunStar1", "fill").toDouble(), 0.5, 0.1);
    EXPECT_FALSE(IsShown("stunStar2"));
}

TEST_F(WeaponEffectsTest, OnlyATouchInTheAimZoneThrowsTheRope) {
    PlayArmed({"Rope"});
    // This point lies outside the aim zone, so the missing rope shows that a touch elsewhere is
    // not taken as a throw.
    TapAt({100, 150});
    Step(4);
    EXPECT_EQ(FindComponent<PullRopeEntityView>(), nullptr);

    TapAt(OnScreen(rival_->Object().Position() + kUp));
    Step(4);
    const auto* rope = FindComponent<PullRopeEntityView>();
    ASSERT_NE(rope, nullptr);
    EXPECT_EQ(rope->Read<PullRope>()->Target, rival_->Entity());
    Advance(0.2);
    EXPECT_EQ(TextOf("secondsLeft"), "3");
    Advance(2.5);
    EXPECT_EQ(FindComponent<PullRopeEntityView>(), nullptr);
}

TEST_F(WeaponEffectsTest, AClickThrowsTheRopePastThePlayersOwnHeadAtTheCrosshair) {
    PlayArmed({"Rope"}, {0, 0, 3});
    QQuickWindow& window = *Item("weaponBar").window();
    QTest::mouseClick(&window, Qt::RightButton);
    Step(2);
    // The right click has to bring up the crosshair first; if it did not, the left click would
    // test something else.
    ASSERT_TRUE(IsShown("crosshair"));

    // Given no position, QTest clicks the middle of the window.
    QTest::mouseClick(&window, Qt::LeftButton);
    Step(4);
    const auto* rope = FindComponent<PullRopeEntityView>();
    ASSERT_NE(rope, nullptr);
    EXPECT_EQ(rope->Read<PullRope>()->Target, rival_->Entity());
}

TEST(PullRopeEntityViewTest, AShortRopeSagsAndALongOneIsStraight) {
    // With both ends in one place the rope hangs 0.5 below them at point 10. Over 5 units the
    // height there is compared exactly with 0, and the last point has to meet the far end.
    EXPECT_NEAR(PullRopeEntityView::RopePoints({}, {})[10].y(), -0.5f, 0.01f);
    const std::vector<QVector3D> taut = PullRopeEntityView::RopePoints({}, {5, 0, 0});
    EXPECT_EQ(taut[10].y(), 0);
    EXPECT_EQ(taut.back(), QVector3D(5, 0, 0));
}

TEST_F(WeaponEffectsTest, BeesSwarmTheirVictimAndTakeOnlyThatPlayersCamera) {
    PlayArmed({"Bees"});
    // Read before any attack, so that the later checks can tell an untouched or restored camera
    // from a changed one.
    const float usual = PlayerFollowCamera::Instance()->Distance;
    EXPECT_EQ(LookOf(*rival_), "red");
    EXPECT_EQ(LookOf(Player()), "plain");

    Attack();
    EXPECT_NE(rival_->Object().GetInChildren<WeaponFollowVisualEffect>(), nullptr);
    // The swarm is on the rival here, so the local camera must stay put; it moves in to 3 once the
    // rival's bees reach the local player.
    EXPECT_EQ(PlayerFollowCamera::Instance()->Distance, usual);
    RivalAttacks();
    EXPECT_EQ(PlayerFollowCamera::Instance()->Distance, 3);
    EXPECT_TRUE(AudioSystem::IsPlaying(SoundType::BeesSwarm));

    Advance(5.2);
    EXPECT_EQ(FindComponent<WeaponFollowVisualEffect>(), nullptr);
    EXPECT_EQ(PlayerFollowCamera::Instance()->Distance, usual);
    EXPECT_FALSE(AudioSystem::IsPlaying(SoundType::BeesSwarm));
}

TEST_F(WeaponEffectsTest, StoneAndTheTargetsRedDoNotUndoEachOther) {
    PlayArmed({"Medusa", "Bees"});
    EXPECT_TRUE(ReachOf(Player()).IsEnabled());
    EXPECT_EQ(ReachOf(Player()).Look.Size.x(), 14);
    EXPECT_FALSE(ReachOf(*rival_).IsEnabled());

    Attack();
    // The bees are drawn while the rival is stone. Stone wins as long as it lasts, and the red of
    // a target appears once it wears off.
    Draw(2);
    EXPECT_FALSE(ReachOf(Player()).IsEnabled());
    EXPECT_EQ(LookOf(*rival_), "stone");
    Advance(3.6);
    EXPECT_EQ(LookOf(*rival_), "red");
    // Leaving the bees takes the red away as well, so the rival ends up plain with nothing left
    // over from either look.
    Draw(1);
    EXPECT_EQ(LookOf(*rival_), "plain");
}

TEST_F(WeaponEffectsTest, ATrapShutsOnItsVictimAndCountsDown) {
    PlayArmed({"Mantrap"}, {0, 0, 4});
    RivalAttacks();
    const auto* trap = FindComponent<MantrapEntityView>();
    ASSERT_NE(trap, nullptr);
    EXPECT_FALSE(IsShown("secondsLeft"));

    Teleport(trap->Object().Position());
    Advance(2.5);
    // At most 2.6 s remain here, as the trap is gone by the last check, so the 3 shows that a
    // begun second is not dropped.
    EXPECT_EQ(TextOf("secondsLeft"), "3");
    EXPECT_NEAR(EulerAngles(trap->Object().Find("TrapHalf")->LocalRotation()).x(), 55, 0.1);
    // The trap is gone after 2.5 + 2.6 = 5.1 s, so its pointer must not be used below this line.
    Advance(2.6);
    EXPECT_EQ(FindComponent<MantrapEntityView>(), nullptr);
}

}  // namespace
}  // namespace zovu::client
