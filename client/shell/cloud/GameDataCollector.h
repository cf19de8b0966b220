#pragma once

#include "client/shell/cloud/GameSaveData.h"

namespace zovu::client {

struct GameDataCollector {
    /// The local progress as a record. Nothing after a failure: a partial record would erase the rest in the cloud.
    static std::optional<GameSaveData> CollectCurrentGameData();
};

}  // namespace zovu::client
