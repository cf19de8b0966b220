/*
 * Plays the movement tutorial on the "CourseBasics" map through simulated keys, taps and drags,
 * taking the hint on screen and the arrow in the world as its only guide. The fixture starts the
 * match, and its helpers do what one hint asks for and report whether the hint gave way or the
 * walk arrived. They depend on the order of the steps, Move, Turn, Jump, Sprint and Attack, so a
 * test has to finish one before it can try the next.
 */
#include <QLineF>

#include "client/session/camera/CameraRotation.h"
#include "client/session/input/UI_Controls.h"
#include "client/tutorial/PathTargetArrow.h"
#include "client/tutorial/TutorialManager.h"
#include "client/tutorial/UI_Tutorial.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/scene/World.h"
#include "tests/client/support/CourseTest.h"

namespace zovu::client {
namespace {

using namespace engine;

class MovementTutorialTest : public CourseTest {
protected:
    void SetUp() override {
        CourseTest::SetUp();
        Play("CourseBasics");
        Step(3);
    }

    static QString Hint() { return FindComponent<UI_Tutorial>()->Hint(); }
    static const PathTargetArrow* Arrow() { return FindComponent<PathTargetArrow>(Inactive::Skip); }
    // Takes the getter as a member pointer, so that one helper serves the jump, attack and other
    // controls.
    static bool Shows(bool (UI_Controls::*shown)() const) { return (UI_Controls::Instance()->*shown)(); }

    /// Turns the way that the arrow points, and runs that way for so many metres.
    [[nodiscard]] bool FollowArrow(float metres, Qt::Key held = Qt::Key_unknown) {
        if (!Arrow()) return false;
        // Drops the height, so that an arrow that tilts does not shorten the walk; `normalized`
        // below then makes `metres` a distance on the ground.
        const QVector3D way = Arrow()->Object().Forward() * QVector3D(1, 0, 1);
        if (held != Qt::Key_unknown) HoldKey(held);
        const bool arrived = WalkTo(Player().Object().Position() + way.normalized() * metres, 8);
        if (held != Qt::Key_unknown) ReleaseKey(held);
        return arrived;
    }

    /// Runs the way that the arrow points and jumps now and then, until the hint changes.
    [[nodiscard]] bool JumpAlongArrow() {
        // W stays down for the whole run, so the direction comes from the camera's yaw alone, set
        // afresh on each pass as the arrow turns. Up to 80 passes of 0.1 s give it 8 seconds, with
        // a jump every half second.
        HoldKey(Qt::Key_W);
        for (int tick = 0; tick < 80 && Hint() == "Jump"; ++tick) {
            const QVector3D way = Arrow()->Object().Forward() * QVector3D(1, 0, 1);
            Player().Object().Require<CameraRotation>().SetYRotation(EulerAngles(LookRotation(way)).y());
            if (tick % 5 == 0) PressKey(Qt::Key_Space);
            Advance(0.1);
        }
        ReleaseKey(Qt::Key_W);
        return Hint() != "Jump";
    }

    /// Swipes the look area, a little at a time, until the camera faces where the arrow points.
    [[nodiscard]] bool LookAlongArrow() {
        for (int swipe = 0; swipe < 40 && Hint() == "Turn"; ++swipe) {
            const QVector3D way = Arrow()->Object().Forward();
            const QVector3D facing = Player().Object().Require<CameraRotation>().Object().Forward();
            // The sign of the cross product's height tells the shorter way round. Facing +Z with
            // the arrow along +X gives y = 1, so the swipe goes right; an arrow along -X gives -1,
            // and it goes left.
            const float side = QVector3D::crossProduct(facing, way).y() > 0 ? 1 : -1;
            const QPointF middle = CenterOf("lookArea");
            Drag(middle, middle + QPointF(side * 30, 0));
            Step(2);
        }
        return Hint() != "Turn";
    }
};

TEST_F(MovementTutorialTest, ANewPlayerGetsThroughByDoingWhatTheHintsSay) {
    ASSERT_EQ(Hint(), "Move");
    EXPECT_TRUE(IsShown("tutorialHand"));
    EXPECT_TRUE(IsShown("skipTutorialButton"));
    EXPECT_FALSE(Shows(&UI_Controls::IsJumpShown));
    ASSERT_TRUE(Arrow());

    ASSERT_TRUE(FollowArrow(9));
    ASSERT_EQ(Hint(), "Turn");
    // The target may be higher than the player, so a slope here would mean that the arrow aims at
    // its height too.
    EXPECT_NEAR(Arrow()->Object().Forward().y(), 0, 1e-4) << "the windmill stands higher, but the arrow lies flat";
    ASSERT_TRUE(LookAlongArrow());

    ASSERT_EQ(Hint(), "Jump");
    EXPECT_TRUE(Shows(&UI_Controls::IsJumpShown));
    ASSERT_TRUE(JumpAlongArrow());

    ASSERT_EQ(Hint(), "Sprint");
    // The body is empty because the condition does the running: legs of 6 metres with Shift held,
    // until the hint changes or a leg fails to arrive.
    while (Hint() == "Sprint" && FollowArrow(6, Qt::Key_Shift)) {
    }
    ASSERT_EQ(Hint(), "Attack");
    EXPECT_TRUE(Shows(&UI_Controls::IsChargeAttackShown));
    for (int punch = 0; punch < 10 && Hint() == "Attack"; ++punch) {
        // Closes in a little before each punch, since the arrow is followed by distance and
        // nothing else tells when the dummy is in reach.
        if (!FollowArrow(1.2f)) break;
        Tap("attackButton");
        Advance(0.8);
    }

    EXPECT_EQ(Hint(), "");
    // Running past the dummy would clear the hint as well, so the position has to show that a
    // punch did it.
    EXPECT_LT(Player().Object().Position().z(), 78) << "the step ended by running past the dummy, not by a hit";
    EXPECT_FALSE(IsShown("skipTutorialButton"));
    EXPECT_TRUE(Shows(&UI_Controls::IsJumpShown));
    EXPECT_FALSE(Arrow());
    EXPECT_THAT(log_.Errors(), testing::IsEmpty());
}

TEST_F(MovementTutorialTest, TheHandMovesToTheControlOfEachStep) {
    const auto distance = [](QPointF a, QPointF b) { return QLineF(a, b).length(); };
    // Midway through the stick's swipe, so that an animation left running would carry on from there.
    Advance(1);
    ASSERT_LT(distance(CenterOf("tutorialHand"), CenterOf("joystick")), 120);

    ASSERT_TRUE(FollowArrow(9));
    ASSERT_EQ(Hint(), "Turn");
    const QPointF middle = CenterOf("lookArea");
    // Twelve samples over 3 seconds, because a single look could catch the hand at a harmless
    // point of a wrong swipe.
    for (int sample = 0; sample < 12; ++sample) {
        Advance(0.25);
        SCOPED_TRACE(sample);
        const QPointF hand = CenterOf("tutorialHand");
        EXPECT_GT(distance(hand, CenterOf("joystick")), 250) << "the hand still swipes the stick";
        EXPECT_GT(hand.x(), middle.x() - 40) << "the swipe runs from the middle to the right";
    }

    ASSERT_TRUE(LookAlongArrow());
    ASSERT_EQ(Hint(), "Jump");
    // Seven seconds in all, long enough to notice a hand that drifts off the button later.
    for (int sample = 0; sample < 14; ++sample) {
        Advance(0.5);
        EXPECT_LT(distance(CenterOf("tutorialHand"), CenterOf("jumpButton")), 80) << "the hand rests on the button";
    }
}

TEST_F(MovementTutorialTest, TheSkipButtonAndItsKeyEndItAndGiveTheControlsBack) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "key" : "button");
        // The first pass uses the match from `SetUp`. Its skip has ended that tutorial, so the
        // second needs a new match.
        if (byKey) Play("CourseBasics"), Step(3);
        ASSERT_EQ(Hint(), "Move");
        if (byKey) {
            PressKey(Qt::Key_U);
        } else {
            Tap("skipTutorialButton");
        }
        Step(2);
        EXPECT_EQ(Hint(), "");
        EXPECT_FALSE(IsShown("skipTutorialButton"));
        EXPECT_FALSE(IsShown("tutorialHand"));
        EXPECT_TRUE(Shows(&UI_Controls::IsJumpShown));
        EXPECT_FALSE(Arrow());
        // The same stretch that finishes the first step in the other tests, walked to show that a
        // skipped tutorial does not start again.
        ASSERT_TRUE(WalkTo({0, 0, 9}));
        EXPECT_EQ(Hint(), "");
    }
}

// A suite name of its own lets a filter run or leave out the screenshots apart from the checks.
class MovementTutorialScreens : public MovementTutorialTest {};

TEST_F(MovementTutorialScreens, MoveAndJump) {
    Advance(0.7);
    Screenshot("tutorial-move");
    ASSERT_TRUE(FollowArrow(9));
    ASSERT_TRUE(LookAlongArrow());
    // Gives the hand's animation on the new step time to get going before the picture.
    Advance(2.2);
    Screenshot("tutorial-jump");
}

}  // namespace
}  // namespace zovu::client
