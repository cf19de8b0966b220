#pragma once

#include <gmock/gmock.h>

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/physics/mover/CharacterMover.h"
#include "tests/simulation/support/TestMatch.h"

namespace zovu::simulation {

inline constexpr PlayerSlot kFirstPlayer(0);
inline constexpr PlayerSlot kSecondPlayer(1);

MATCHER_P2(IsNear, expected, tolerance, "") {
    return Abs(arg - expected) <= tolerance;
}

/// A running match on a wide floor at height 0, with the first player standing at the origin and facing +Z.
class Playground : public TestMatch {
public:
    /// `nodes` and `settings` are JSON, each without its outer brackets.
    explicit Playground(std::string_view nodes = "{}", std::string_view settings = R"("GameMode": "Zovu")")
        : TestMatch(fmt::format(R"({{"Settings": {{"Base": "MatchSettings", {}}},
                                     "Nodes": [{{"Box": [200, 1, 200], "Position": [0, -0.5, 0]}}, {}]}})",
                                settings, nodes)),
          Character(Join(kFirstPlayer)) {
        Step(2);
    }

    /// A component of the first player's character.
    template <class T>
    T& Own() {
        return Frame().Get<T>(Character);
    }
    FixedVector3& Position() { return Own<EntityTransform>().Position; }
    FixedVector3& PositionOf(std::string_view node) { return Frame().Get<EntityTransform>(Node(node)).Position; }

    void RunAhead(int ticks) {
        Hands(kFirstPlayer).Move(FixedVector3::Forward());
        Step(ticks);
    }
    /// Presses the button for a tick and lets go of it for the next.
    void Jump() {
        Hands(kFirstPlayer).HoldJump();
        Step();
        Step();
    }
    void Land() {
        StepUntil([&] { return Own<CharacterMover>().Grounded; });
    }

    const EntityHandle Character;
};

}  // namespace zovu::simulation
