#pragma once

#include "platform/lockstep/frame/SimLog.h"
#include "platform/lockstep/frame/SimSchema.h"
#include "platform/lockstep/frame/assets/AssetDatabase.h"

namespace zovu::lockstep {

enum class TickKind { Predicted, Verified };

/// What all frames of one match share: the map, the systems and the event queue. It holds no state of the match.
class Simulation {
public:
    /// Loads the map, and throws `ContentError` if it cannot. The database must outlive the simulation.
    Simulation(AssetDatabase& assets, const RuntimeConfig& config, SimLogSink log = {});
    Simulation(const Simulation&) = delete;

    /// Takes another seed and other settings for the same map. Throws `ContentError` if the settings are unknown.
    void Reconfigure(const RuntimeConfig& config);
    /// Makes a new frame the match's frame 0.
    void Initialize(SimFrame& frame);
    /// Advances the frame by one tick. A malformed command or join record is logged and left out.
    void Step(SimFrame& frame, const TickInput& input, TickKind kind = TickKind::Verified);

    const SimSchema& Schema() const { return assets_.Schema(); }
    const AssetDatabase& Assets() const { return assets_; }
    const RuntimeConfig& Config() const { return config_; }
    const SimulationConfig& Settings() const { return settings_; }
    const SceneMap& Map() const { return map_; }
    const SystemList& Systems() const { return systems_; }
    const SimLogSink& LogSink() const { return log_; }
    /// How many ticks have begun, on all frames together. It tells a cache that its tick is over.
    uint64_t StepCount() const { return stepCount_; }
    /// Whoever steps the simulation empties this.
    EventQueue& Events() { return events_; }

    /// The session's one `T`, made at first use from `const Simulation&` if it takes one. It is for scratch memory
    /// and for what follows from the map, and must carry nothing from tick to tick.
    template <class T>
    T& Extension() {
        const size_t index = TypeIndex<Simulation>::Of<T>;
        if (!extensions_[index]) {
            if constexpr (std::is_constructible_v<T, const Simulation&>) {
                extensions_[index] = std::make_shared<T>(*this);
            } else {
                extensions_[index] = std::make_shared<T>();
            }
        }
        return *static_cast<T*>(extensions_[index].get());
    }

private:
    void Receive(SimFrame& frame, PlayerSlot player, const PlayerTick& tick) const;

    const AssetDatabase& assets_;
    RuntimeConfig config_;
    const SceneMap& map_;
    SimulationConfig settings_;
    SimLogSink log_;
    SystemList systems_;
    EventQueue events_;
    std::array<SimSchema::CommandStorage, kMaxPlayers> commands_;
    uint64_t stepCount_ = 0;
    std::vector<std::shared_ptr<void>> extensions_;
};

}  // namespace zovu::lockstep
