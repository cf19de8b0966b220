#pragma once

#include <vector>

#include "platform/lockstep/bots/BotBlackboard.h"
#include "platform/lockstep/frame/assets/ConfigAsset.h"

namespace zovu::lockstep {

/// The entries with which a bot's blackboard starts.
struct BotBlackboardInitializer : ConfigAsset {
    std::vector<DictionaryEntry<uint64_t, Fixed64>> Numbers;
    std::vector<DictionaryEntry<uint64_t, FixedVector3>> Vectors;

    void Fill(SimFrame& frame, BotBlackboard& blackboard) const;
};
ZOVU_FIELDS(BotBlackboardInitializer)
/// `{"Key": number or [x, y, z], ...}`
void ReadContent(const ContentValue& content, BotBlackboardInitializer& initializer);

}  // namespace zovu::lockstep
