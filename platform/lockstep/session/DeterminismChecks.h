#pragma once

#include <deque>

#include "platform/lockstep/frame/SimFrame.h"

namespace zovu::lockstep {

/// Two frames that should be equal are not. The message names the tick, the entity, the component and the field.
struct Desync : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Finds state that is kept outside the frame, by predicting every tick again from some ticks before.
class RollbackCheck {
public:
    RollbackCheck(const SimFrame& start, int depth);

    /// Takes each frame in turn with the input that led to it. Throws `Desync`.
    void Compare(const SimFrame& frame, const TickInput& input);

private:
    size_t depth_;
    std::vector<std::unique_ptr<SimFrame>> history_;  ///< by tick number, modulo the depth
    std::deque<TickInput> inputs_;
    SimFrame replayed_;
};

/// Finds state that a snapshot leaves out, by playing along in a second simulation that started from one.
class RejoinCheck {
public:
    RejoinCheck(AssetDatabase& assets, const SimFrame& start);

    /// Takes each later frame in turn with the input that led to it. Throws `Desync`.
    void Compare(const SimFrame& frame, const TickInput& input);

private:
    Simulation simulation_;
    SimFrame frame_;
};

}  // namespace zovu::lockstep
