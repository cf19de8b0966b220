/*
 * Feeds a player one controller with two layers and checks the clip, the events and the joint
 * positions after measured advances. Parameters and triggers choose among a layer's rules, Advance
 * moves time on and returns the events passed, and PositionOf samples the resulting pose without
 * moving time.
 */
#include "platform/engine/render/animation/AnimationPlayer.h"
#include "platform/engine/render/model/Model.h"
#include "platform/engine/storage/Json.h"
#include "tests/platform/engine/render/Near.h"

namespace zovu::engine {
namespace {

class AnimationPlayerTest : public testing::Test {
protected:
    // The order must match the joints of model_, since PositionOf uses the value as an index into
    // the pose.
    enum Joint { Root, ArmR, ArmL };

    AnimationPlayerTest() {
        // Idle has no condition, so it plays when no rule above it applies.
        Use(R"({"Clips": {
            "Idle": {"Tracks": {}},
            "Run": {"Events": {"Step": [0, 0.5]}, "Tracks": {
                "Root": {"Position": [[0, 4, 0]]}, "Arm": {"Position": [[1, 0, 1], [1, 0, -1]], "LeftPhase": 0.5}}},
            "Jump": {"Length": 0.5, "Loop": false, "Tracks": {"Root": {"Position": [[0, 0, 0], [0, 8, 0]]}}},
            "Fall": {"Tracks": {}},
            "Wave": {"Tracks": {"ArmR": {"Position": [[0, 9, 0]]}}}},
          "Layers": [
            [{"Clip": "Jump", "When": "Hop", "Fade": 0}, {"Clip": "Jump", "When": "InAir", "Then": "Fall"},
             {"Clip": "Run", "When": "Speed > 0.1", "Rate": "Speed", "Fade": 1}, {"Clip": "Idle"}],
            [{"Clip": "Wave", "When": "Waving"}]]})");
    }

    void Use(const char* json) {
        player_.SetController(
            std::make_shared<AnimatorController>(JsonReader::Parse(json, JsonMode::Strict).As<AnimatorController>()));
    }

    QVector3D PositionOf(Joint joint) {
        std::vector<JointPose> pose(3);
        player_.Sample(model_, pose);
        return pose[joint].Position;
    }

    std::shared_ptr<const Model> model_ =
        std::make_shared<Model>(std::vector<ModelJoint>{{"Root"}, {"ArmR"}, {"ArmL"}});
    AnimationPlayer player_;
};

TEST_F(AnimationPlayerTest, AParameterFadesInItsClipWhichMirrorsToTheLeftAndAnnouncesItsEvents) {
    player_.SetParameter("Speed", 2);
    // Rate follows Speed, so 0.2 s moves Run from 0 to 0.4 and passes the event at 0. The next
    // call passes 0.5, the third goes from 0.6 to 0.8 and meets none.
    EXPECT_EQ(player_.Advance(0.2f), QStringList{"Step"});
    // The fade of 1 s is a fifth done: 0.2 * 4 = 0.8.
    EXPECT_THAT(PositionOf(Root), IsNear(0, 0.8, 0));
    EXPECT_EQ(player_.Advance(0.1f), QStringList{"Step"});
    EXPECT_TRUE(player_.Advance(0.1f).isEmpty());

    player_.Advance(0.6f);
    EXPECT_NEAR(player_.Progress(), 2, 1e-4);
    EXPECT_THAT(PositionOf(ArmR), IsNear(1, 0, 1));
    // LeftPhase puts the left arm half a round ahead, at the key (1, 0, -1), and mirroring turns
    // its x round.
    EXPECT_THAT(PositionOf(ArmL), IsNear(-1, 0, -1));
}

TEST_F(AnimationPlayerTest, ALaterLayerOverridesOnlyItsJointsAndOnlyWhileItApplies) {
    player_.SetParameter("Speed", 1);
    player_.SetParameter("Waving", 1);
    player_.Advance(1);
    EXPECT_THAT(PositionOf(ArmR), IsNear(0, 9, 0));
    EXPECT_THAT(PositionOf(ArmL), IsNear(-1, 0, -1));

    player_.SetParameter("Waving", 0);
    player_.Advance(1);
    EXPECT_THAT(PositionOf(ArmR), IsNear(1, 0, 1));
}

TEST_F(AnimationPlayerTest, ATriggeredClipRunsToItsEndAndAHeldOneGoesOnToItsSequel) {
    player_.SetTrigger("Hop");
    player_.Advance(0.25f);
    player_.Advance(0.5f);
    EXPECT_THAT(PositionOf(Root), IsNear(0, 8, 0));
    player_.Advance(1);
    EXPECT_EQ(player_.CurrentClip(), "Idle");

    player_.SetParameter("InAir", 1);
    QStringList clips;
    // The comma operator advances before it reads the clip. Jump ends at 0.5 s but is still
    // current at 0.6; the call after that brings Fall.
    for (int step = 0; step < 5; ++step) clips.append((player_.Advance(0.3f), player_.CurrentClip()));
    EXPECT_EQ(clips, (QStringList{"Jump", "Jump", "Fall", "Fall", "Fall"}));
}

TEST_F(AnimationPlayerTest, PlayOverridesTheRulesAndAnotherControllerFadesInOverAllLayers) {
    EXPECT_FALSE(player_.Play("Fly"));
    EXPECT_TRUE(player_.Play("Run"));
    player_.SetParameter("Waving", 1);
    player_.Advance(3);
    EXPECT_EQ(player_.CurrentClip(), "Run");

    Use(R"({"Clips": {"Dance": {"Tracks": {"Root": {"Position": [[2, 0, 0]]}}}}})");
    // At the moment of the change the old pose still shows in full, and the fade starts from
    // there.
    EXPECT_THAT(PositionOf(Root), IsNear(0, 4, 0));
    player_.Advance(1);
    EXPECT_THAT(PositionOf(Root), IsNear(2, 0, 0));
    // Wave had lifted this arm to 9; the new controller has no track for it, so it returns to
    // rest.
    EXPECT_THAT(PositionOf(ArmR), IsNear(0, 0, 0));
}

}  // namespace
}  // namespace zovu::engine
