/*
 * Runs a match tick by tick on frames that the caller passes in. `Initialize` fills the globals
 * and starts the systems; each `Step` then takes in the input of every player, updates the enabled
 * systems in order and drops what was meant for that tick alone. Decoded commands live in storage
 * that the simulation owns and reuses, so a frame must not hold on to one after its step.
 */
#include "platform/lockstep/frame/Simulation.h"

#include "platform/lockstep/frame/SimFrame.h"

namespace zovu::lockstep {
namespace {

// A config that names no settings gets the defaults.
SimulationConfig SettingsOf(const AssetDatabase& assets, const RuntimeConfig& config) {
    if (!config.SimulationConfig) return {};
    // The reference may come from another peer, so its type is not taken on trust.
    const auto* settings = dynamic_cast<const SimulationConfig*>(assets.FindById(config.SimulationConfig.Id));
    if (!settings) throw ContentError("The match names simulation settings that this content does not have");
    return *settings;
}

}  // namespace

// The systems are created from `config_` and `settings_`, so those members must be declared, and
// thus initialized, before `systems_`.
Simulation::Simulation(AssetDatabase& assets, const RuntimeConfig& config, SimLogSink log)
    : assets_(assets),
      config_(config),
      map_(assets.LoadMap(config.Map)),
      settings_(SettingsOf(assets, config)),
      log_(std::move(log)),
      systems_(Schema().CreateSystems(config_, settings_)),
      extensions_(TypeIndex<Simulation>::Count()) {
    // Each player has storage of their own, so two players can send the same type of command in
    // one tick without overwriting each other.
    for (SimSchema::CommandStorage& storage : commands_) storage = Schema().MakeCommandStorage();
}

void Simulation::Reconfigure(const RuntimeConfig& config) {
    if (config.Map != config_.Map) throw ContentError("The match is played on another map");
    // Both checks that can refuse the config come before the first assignment, so a refusal leaves
    // the old config, settings and systems in place.
    settings_ = SettingsOf(assets_, config);
    config_ = config;
    systems_ = SystemList(Schema().CreateSystems(config_, settings_));
    events_.Clear();
}

void Simulation::Initialize(SimFrame& frame) {
    const GlobalsLayout& layout = Schema().Globals;
    frame.Global<ConfigRef<SceneMap>>(layout.Map) = config_.Map;
    frame.Global<Fixed64>(layout.DeltaTime) = kTickSeconds;
    frame.Random() = SimRandom::FromSeed(config_.Seed);
    // Every system is enabled before the first `OnInit` runs, so that one which switches a system
    // off there is not overruled.
    for (size_t index = 0; index < systems_.Count(); ++index) frame.EnabledSystems().Set(index);

    for (size_t index = 0; index < systems_.Count(); ++index) systems_[index].OnInit(frame);
    frame.heap_.Reclaim();
}

void Simulation::Step(SimFrame& frame, const TickInput& input, TickKind kind) {
    ++stepCount_;
    ++frame.number_;
    frame.isVerified_ = kind == TickKind::Verified;
    for (const PlayerSlot player : kPlayerSlots) Receive(frame, player, input.Players[player.Index()]);

    const SystemBits& enabled = frame.EnabledSystems();
    for (size_t index = 0; index < systems_.Count(); ++index) {
        // The bit is read just before each system's turn, so a system can switch a later one on or
        // off within the same tick.
        if (enabled.IsSet(index)) systems_[index].Update(frame);
    }

    // Commands and the new-data flag last one tick. `Data` stays, since the join data holds for as
    // long as the player is present.
    for (SimFrame::Player& player : frame.players_) {
        player.Command = {};
        player.HasNewData = false;
    }
    frame.heap_.Reclaim();
}

void Simulation::Receive(SimFrame& frame, PlayerSlot player, const PlayerTick& tick) const {
    SimFrame::Player& state = frame.players_[player.Index()];
    if (tick.IsPresent && !state.IsPresent) state.Data = {};  // The last holder's join data is not this player's.
    state.IsPresent = tick.IsPresent;
    Schema().SetPlayerInput(frame, player, tick.IsPresent ? tick.Input : 0);
    if (!tick.IsPresent) return;

    // Join data is decoded first, so if it is malformed the command of the same tick is dropped
    // with it. A malformed command leaves the join data in force.
    try {
        if (!tick.PlayerData.empty()) {
            state.Data = Schema().DecodePlayerData(tick.PlayerData);
            state.HasNewData = true;
        }
        if (!tick.Command.empty()) state.Command = Schema().DecodeCommand(tick.Command, commands_[player.Index()]);
    } catch (const DecodeError& error) {
        frame.Log().Error("Refused a record from player {}: {}", player, error.what());
    }
}

}  // namespace zovu::lockstep
