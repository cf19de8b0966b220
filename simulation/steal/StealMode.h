#pragma once

#include "platform/lockstep/frame/systems/FilteredSystem.h"
#include "simulation/schema/Globals.h"
#include "simulation/schema/match/GameInitData.h"

namespace zovu::simulation {

/// A system of the given kind that switches itself off in every other mode.
template <class Kind>
class StealSystem : public Kind {
public:
    void OnInit(SimFrame& frame) final {
        if (GlobalsOf(frame).GameMode == GameMode::Steal) return OnStealInit(frame);
        frame.DisableSystem(*this);
    }

protected:
    virtual void OnStealInit(SimFrame& /*frame*/) {}
};

/// One of the map's Steal configs, or null: `FindStealConfig(frame, &StealSettings::ServerConfig)`.
template <class Config>
const Config* FindStealConfig(const SimFrame& frame, ConfigRef<Config> StealSettings::* setting) {
    return frame.FindAsset(InitDataOf(frame).StealSettings.*setting);
}

/// The same for a config whose defaults will do on a map that has none.
template <class Config>
const Config& StealConfigOrDefaults(const SimFrame& frame, ConfigRef<Config> StealSettings::* setting) {
    static const Config kDefaults;
    const Config* config = FindStealConfig(frame, setting);
    return config ? *config : kDefaults;
}

}  // namespace zovu::simulation
