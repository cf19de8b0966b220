/*
 * Resolves the Steal configs through the simulation's verified frame: each getter passes a member
 * of `StealSettings` to one shared lookup, which turns it into a config or null. Nothing is
 * cached, so a call reflects the frame of that moment, and callers have to handle null every time.
 */
#include "client/steal/data/StealConfigHolder.h"

#include "client/session/ZovuSim.h"
#include "platform/engine/core/Log.h"
#include "simulation/schema/steal/PlunderpopSpawnConfig.h"
#include "simulation/schema/steal/StealConfigs.h"
#include "simulation/schema/steal/StealRebirthConfig.h"
#include "simulation/steal/StealMode.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

// The member pointer picks the setting, and its type fixes the config type returned; `name` serves
// the log alone.
template <class Config>
const Config* LookUp(ConfigRef<Config> StealSettings::* setting, std::string_view name) {
    const SimFrame* frame = ZovuSim::Verified();
    if (!frame) {
        Log::Warning("[StealSaveManager] SimRunner or Game Frames are not initialized. Cannot load {}.", name);
        return nullptr;
    }
    const Config* config = FindStealConfig(*frame, setting);
    // One argument fills both places: "StealServerConfig" ends the message with
    // "AssetRefStealServerConfig".
    if (!config) Log::Error("{0} not found. Please ensure it is set in the AssetRef{0}.", name);
    return config;
}

}  // namespace

const PlunderpopSpawnConfig* StealConfigHolder::GetPlunderpopSpawnConfig() {
    return LookUp(&StealSettings::PlunderpopSpawnConfig, "PlunderpopSpawnConfig");
}

const StealRebirthConfig* StealConfigHolder::GetStealRebirthConfig() {
    return LookUp(&StealSettings::StealRebirthConfig, "StealRebirthConfig");
}

const PlunderpopsCollectionsConfig* StealConfigHolder::GetPlunderpopsCollectionsConfig() {
    return LookUp(&StealSettings::PlunderpopsCollectionsConfig, "PlunderpopsCollectionsConfig");
}

const StealServerConfig* StealConfigHolder::GetStealServerConfig() {
    return LookUp(&StealSettings::ServerConfig, "StealServerConfig");
}

}  // namespace zovu::client
