#include "client/reward/backend/RewardBackendSettings.h"

#include "platform/engine/storage/Content.h"

namespace zovu::client::reward {

RewardBackendSettings RewardBackendSettings::Load() {
    return engine::LoadContent<RewardBackendSettings>("resources/RewardBackendSettings.json");
}

const GameVersion& GameVersion::Current() {
    static const GameVersion version = engine::LoadContent<GameVersion>("resources/GameVersion.json");
    return version;
}

}  // namespace zovu::client::reward
