#pragma once

#include "tests/client/support/MatchTest.h"

namespace zovu::client {

/// A match on an obstacle course, with short cuts to its checkpoints, its finish and a death.
class CourseTest : public MatchTest {
protected:
    /// The node of a yard that `Die` needs.
    static constexpr const char* kSea =
        R"({"Template": "DeadlySea", "Box": [200, 10, 200], "Position": [0, -10, 0], "Collider": {"IsTrigger": true}})";

    /// A yard with five checkpoints along +Z, which face +X, and a finish.
    void WriteCourse();
    void PlayCourse();

    static QVector3D CheckpointAt(int index);
    void Reach(int checkpoint);
    void Die();
    void Finish();

    /// The index of the checkpoint on which the living character stands, or -1.
    int StandingAt();
    static int Visits();

    static void BuyNoAds();
};

}  // namespace zovu::client
