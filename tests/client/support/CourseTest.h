#pragma once

#include "tests/client/support/MatchTest.h"

namespace zovu::client {

/// A match on an obstacle course, with short cuts to its checkpoints, its finish and a death.
class CourseTest : public MatchTest {
protected:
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
