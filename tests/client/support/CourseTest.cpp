/*
 * Builds an obstacle course in a yard and moves the character about it by teleporting, so that
 * tests reach checkpoints, the finish or a death without playing the way there. Positions come
 * from the loaded scene or map, so a match must be running before they are asked for.
 */
#include "tests/client/support/CourseTest.h"

#include "client/ads/Ads.h"
#include "client/views/SimMath.h"
#include "client/views/checkpoints/RespawnPointsProvider.h"
#include "client/views/checkpoints/RespawnPointsVisitsCounter.h"
#include "platform/lockstep/frame/assets/SceneMap.h"

namespace zovu::client {

using namespace engine;

void CourseTest::WriteCourse() {
    // The repeated stage puts the checkpoints at z = 5, 10, 15, 20 and 25.
    WriteYard(R"({"Name": "Stage", "Position": [0, 0, 5], "Repeat": {"Count": 5, "Step": [0, 0, 5]}, "Children": [
        {"Name": "Checkpoint", "Box": [2, 3, 2], "Position": [0, 1, 0], "Rotation": [0, 90, 0],
         "Collider": {"IsTrigger": true, "Tag": "RespawnPoint"},
         "View": "course/Checkpoint", "Children": [{"Name": "Coin", "View": "pickups/Coin"}]}]},
        {"Name": "StageLast", "Children": [
          {"Name": "Finish", "Box": [2, 3, 2], "Position": [10, 1, 0], "Collider": {"IsTrigger": true, "Tag": "Finish"}}]},)" +
                  QByteArray(kSea),
              {}, "modes/Course");
}

void CourseTest::PlayCourse() {
    WriteCourse();
    Play(kYard);
}

QVector3D CourseTest::CheckpointAt(int index) {
    return ToVector(FindComponent<RespawnPointsProvider>()->RespawnPositions().at(index));
}

void CourseTest::Reach(int checkpoint) {
    Teleport(CheckpointAt(checkpoint));
    Step(2);
}

void CourseTest::Die() {
    // The sea's box reaches from y = -15 to -5, and x = 40 lies beyond the edge of the ground at
    // 30, so the character lands inside the deadly volume.
    Teleport({40, -6, 0});
    ASSERT_TRUE(AdvanceUntil([this] { return IsShown("RespawnWindow/respawnButton"); }, 3));
    Advance(0.4);
}

void CourseTest::Finish() {
    const lockstep::SceneMap& map = Frame().Map();
    Teleport(ToVector(map.Nodes[map.FindNodes("Stage*/Finish").at(0)].Pose.Position));
    Advance(0.6);
}

int CourseTest::StandingAt() {
    Step(3);
    if (!Player().IsActiveAndEnabled()) return -1;
    for (int i = 0; i < FindComponent<RespawnPointsProvider>()->Count(); ++i) {
        // Checkpoints of this course stand 5 apart, so a radius of 2 can match no more than one.
        if (CheckpointAt(i).distanceToPoint(Player().Object().Position()) < 2) return i;
    }
    return -1;
}

int CourseTest::Visits() {
    return FindComponent<RespawnPointsVisitsCounter>()->CurrentVisitsValue();
}

void CourseTest::BuyNoAds() {
    // Saved for an Ads object created later; one that already exists is told directly as well.
    Ads::SavePurchaseData(true);
    if (Ads* ads = Ads::Instance()) ads->SetIsPurchase(true);
}

}  // namespace zovu::client
