#pragma once

#include <string>
#include <vector>

#include "platform/lockstep/frame/EntityHandle.h"

namespace zovu::lockstep {

class SimFrame;

struct FrameDifference {
    EntityHandle Entity;    ///< none for the globals
    std::string Component;  ///< empty when the entities themselves differ
    std::string Field;      ///< such as "Position.X" or "Slots[3].ItemRef"
    std::string Left;
    std::string Right;

    std::string ToString() const;
};

/// Where two frames of one game differ, field by field.
std::vector<FrameDifference> DiffFrames(const SimFrame& left, const SimFrame& right);

}  // namespace zovu::lockstep
