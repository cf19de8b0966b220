#pragma once

#include <string>

#include "platform/lockstep/frame/HeapCollections.h"
#include "platform/lockstep/frame/types/MathFields.h"

namespace zovu::lockstep {

class SimFrame;

/// Names an entry of a blackboard. Content gives the name.
struct BotBlackboardKey {
    BotBlackboardKey() = default;
    explicit BotBlackboardKey(std::string name);

    std::string Name;
    uint64_t Hash = 0;
};
void ReadContent(const ContentValue& content, BotBlackboardKey& key);

/// A bot's memory. Its entries are those of its initializer; asking for another throws `SimError`.
struct BotBlackboard {
    HeapDictionary<uint64_t, Fixed64> Numbers;  ///< whole numbers too
    HeapDictionary<uint64_t, FixedVector3> Vectors;

    Fixed64& Number(SimFrame& frame, const BotBlackboardKey& key) const;
    FixedVector3& Vector(SimFrame& frame, const BotBlackboardKey& key) const;
};
ZOVU_FIELDS(BotBlackboard, Numbers, Vectors)
ZOVU_AUTHORABLE(BotBlackboard)

}  // namespace zovu::lockstep
