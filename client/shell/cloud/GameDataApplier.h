#pragma once

namespace zovu::client {

class GameSaveData;

struct GameDataApplier {
    /// Overwrites the local values that the record carries. A failure is logged and skips the remaining steps.
    static bool ApplySaveData(const GameSaveData& data);
};

}  // namespace zovu::client
