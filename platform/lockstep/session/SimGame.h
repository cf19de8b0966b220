#pragma once

#include <deque>
#include <span>

#include "platform/lockstep/frame/SimFrame.h"
#include "platform/lockstep/session/SimEventBus.h"

namespace zovu::lockstep {

/// One peer's running match: the verified frame, on which all peers agree, and the predicted frame, which runs ahead
/// of it on the local player's input and a guess of everyone else's. It knows no network and no clock.
class SimGame {
public:
    /// Starts at frame 0. Throws `ContentError` if the map cannot be loaded.
    SimGame(AssetDatabase& assets, const RuntimeConfig& config, SimLogSink log = {});

    Simulation& Context() { return simulation_; }
    const SimFrame& Verified() const { return verified_; }
    const SimFrame& Predicted() const { return predicted_; }
    /// The tick before the predicted frame, from which views interpolate.
    const SimFrame& PreviousPredicted() const { return previousPredicted_; }

    /// None for a spectator, and until the session has a slot.
    PlayerSlot LocalPlayer() const { return localPlayer_; }
    bool IsLocal(PlayerSlot player) const { return player && player == localPlayer_; }
    void SetLocalPlayer(PlayerSlot player) { localPlayer_ = player; }

    /// Commands go out in order, one a tick, behind any join data. Returns false for one that is too long to send.
    template <std::derived_from<SimCommand> Command>
    bool SendCommand(const Command& command) {
        return Queue(outgoingCommands_, simulation_.Schema().EncodeCommand(command), kMaxCommandBytes);
    }
    template <class T>
    bool SendPlayerData(const T& data) {
        return Queue(outgoingPlayerData_, simulation_.Schema().EncodePlayerData(data), kMaxPlayerDataBytes);
    }

    /// The same for the encoded records of a tick that a script has made up.
    void SendRecordsOf(PlayerTick tick);

    /// Sees each frame, verified or predicted, right after its tick. A view learns from it what a rollback changed.
    std::function<void(const SimFrame&)> OnTickSimulated;

    // For the source of ticks

    /// Goes back to frame 0 under the config that the peers agreed on. Throws `ContentError` for another map.
    void Restart(const RuntimeConfig& config);

    /// The local player's share of one more tick: these controls, and the next record that waits to go out.
    PlayerTick TakeLocalTick(PackedInput input);

    /// Advances the verified frame. A tick from before the local player's connection is not `announced`, and then
    /// raises no events.
    void Verify(const TickInput& input, bool announced = true);
    /// Runs the predicted frame ahead of the verified one by the local player's ticks that are not verified yet.
    void Predict(std::span<const PlayerTick> localTicks);
    /// The same without a rollback, for when nothing was verified since and the list has only grown.
    void PredictFurther(std::span<const PlayerTick> localTicks);
    /// Goes on from another peer's frame. Throws `DecodeError` and changes nothing if the snapshot is malformed.
    void LoadSnapshot(ByteSpan snapshot);

    /// Hands on the events that were raised since the last call.
    void DispatchEvents(SimEventBus& bus);

private:
    struct PredictedEvent {
        int Tick;
        int Id;
        int32_t Hash;
        bool IsMatched;
    };

    static bool Queue(std::deque<Bytes>& queue, Bytes record, size_t maxBytes);
    void ForgetPrediction();
    void Step(SimFrame& frame, const TickInput& input, TickKind kind);
    void MarkIfPredictedBefore(EventRecord& event);

    Simulation simulation_;
    SimFrame verified_;
    SimFrame predicted_;
    SimFrame previousPredicted_;
    PlayerSlot localPlayer_;

    std::deque<Bytes> outgoingCommands_;
    std::deque<Bytes> outgoingPlayerData_;
    TickInput guess_;  ///< the last verified tick's controls, which the other players are assumed to hold
    std::vector<PredictedEvent> predictedEvents_;
};

}  // namespace zovu::lockstep
