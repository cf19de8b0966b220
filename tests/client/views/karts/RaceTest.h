#pragma once

#include <functional>

#include "tests/client/support/MatchTest.h"

namespace zovu::client {

/// A match on the kart track.
class RaceTest : public MatchTest {
protected:
    static constexpr QVector3D kBeforeTheLastJump{-12, 0, 1046};

    /// Races with nothing but W, A, S, D and Shift, and lets go of them at the end.
    [[nodiscard]] bool DriveUntil(const std::function<bool()>& condition, double maxSeconds = 120);
    /// The same, up to a distance along the canyon.
    [[nodiscard]] bool DriveTo(float z);

    engine::SceneObject& Part(const QString& path) { return *Player().Object().Find(path); }
};

}  // namespace zovu::client
