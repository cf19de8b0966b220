/*
 * Keeps two frames on one simulation. Verify steps the agreed frame on everyone's input, and
 * Predict then copies it and replays the local player's unverified ticks, with the others holding
 * their last verified controls. Both kinds of tick raise events into the simulation's single
 * queue, while predictedEvents_ remembers what predictions raised, so that a later run of the same
 * tick can flag the repeats. DispatchEvents empties the queue but leaves that memory alone.
 */
#include "platform/lockstep/session/SimGame.h"

#include <algorithm>

#include "platform/lockstep/frame/types/ValueHash.h"
#include "platform/lockstep/session/Snapshot.h"

namespace zovu::lockstep {

SimGame::SimGame(AssetDatabase& assets, const RuntimeConfig& config, SimLogSink log)
    : simulation_(assets, config, std::move(log)),
      verified_(simulation_),
      predicted_(simulation_),
      previousPredicted_(simulation_) {
    simulation_.Initialize(verified_);
    predicted_.CopyFrom(verified_);
    previousPredicted_.CopyFrom(verified_);
}

bool SimGame::Queue(std::deque<Bytes>& queue, Bytes record, size_t maxBytes) {
    if (record.size() > maxBytes) return false;
    queue.push_back(std::move(record));
    return true;
}

void SimGame::SendRecordsOf(PlayerTick tick) {
    if (!tick.PlayerData.empty()) Queue(outgoingPlayerData_, std::move(tick.PlayerData), kMaxPlayerDataBytes);
    if (!tick.Command.empty()) Queue(outgoingCommands_, std::move(tick.Command), kMaxCommandBytes);
}

void SimGame::Restart(const RuntimeConfig& config) {
    simulation_.Reconfigure(config);
    // Initialize gets a newly made frame here, as it does in the constructor, so nothing of the
    // old match remains. The outgoing queues are not touched, and records queued before the
    // restart still go out after it.
    verified_.CopyFrom(SimFrame(simulation_));
    simulation_.Initialize(verified_);
    ForgetPrediction();
}

PlayerTick SimGame::TakeLocalTick(PackedInput input) {
    PlayerTick tick{.IsPresent = true, .Input = input};
    // With one join record and two commands waiting, three calls return the join record, the first
    // command and then the second.
    const bool isDataDue = !outgoingPlayerData_.empty();
    if (std::deque<Bytes>& queue = isDataDue ? outgoingPlayerData_ : outgoingCommands_; !queue.empty()) {
        (isDataDue ? tick.PlayerData : tick.Command) = std::move(queue.front());
        queue.pop_front();
    }
    return tick;
}

void SimGame::Verify(const TickInput& input, bool announced) {
    // Events of earlier ticks may still wait for dispatch, so the truncation below goes back to
    // this count instead of clearing the queue.
    const size_t earlierEvents = simulation_.Events().Count();
    Step(verified_, input, TickKind::Verified);
    if (!announced) simulation_.Events().Truncate(earlierEvents);

    // Must follow the step, which matches the verified events against these entries. Afterwards no
    // prediction can reach this tick again.
    std::erase_if(predictedEvents_, [&](const PredictedEvent& event) { return event.Tick <= verified_.Number(); });
    for (int slot = 0; slot < kMaxPlayers; ++slot) {
        // Only presence and controls are carried over. Commands and join data belong to a single
        // tick, and a guess that held them would repeat them in every predicted tick.
        guess_.Players[slot] = {input.Players[slot].IsPresent, input.Players[slot].Input};
    }
}

void SimGame::Predict(std::span<const PlayerTick> localTicks) {
    if (localTicks.empty()) {
        // Copying again would make the previous frame equal to the predicted one. The number alone
        // is not enough to tell, since a predicted tick may have led to the same number.
        if (predicted_.Number() == verified_.Number() && predicted_.IsVerified()) return;
        previousPredicted_.CopyFrom(predicted_);
        return predicted_.CopyFrom(verified_);
    }

    predicted_.CopyFrom(verified_);
    PredictFurther(localTicks);
}

void SimGame::PredictFurther(std::span<const PlayerTick> localTicks) {
    TickInput input = guess_;
    // The first local tick is the one after the verified frame, so those already predicted are
    // skipped: verified at 100, predicted at 103 and five ticks given, the loop runs ticks 104 and
    // 105. The predicted frame must not be behind the verified one, nor further ahead than the
    // list is long. After the copy in Predict nothing is skipped.
    for (const PlayerTick& tick : localTicks.subspan(predicted_.Number() - verified_.Number())) {
        // Taken just before the last tick, which leaves the previous frame exactly one tick
        // behind.
        if (&tick == &localTicks.back()) previousPredicted_.CopyFrom(predicted_);
        // Without a local player the ticks only say how far to run on the guess.
        if (localPlayer_) input.Players[localPlayer_.Index()] = tick;
        Step(predicted_, input, TickKind::Predicted);
    }
}

void SimGame::LoadSnapshot(ByteSpan snapshot) {
    // Comes first because it may throw, and the events and the prediction must then stay as they
    // were.
    Snapshot::Read(snapshot, verified_);
    simulation_.Events().Clear();
    ForgetPrediction();
}

void SimGame::ForgetPrediction() {
    predicted_.CopyFrom(verified_);
    previousPredicted_.CopyFrom(verified_);
    predictedEvents_.clear();
    // A frame does not tell which controls were held, so everyone present is assumed to hold none
    // until the next verified tick.
    for (const PlayerSlot player : kPlayerSlots) guess_.Players[player.Index()] = {verified_.IsPresent(player)};
}

void SimGame::DispatchEvents(SimEventBus& bus) {
    EventQueue& events = simulation_.Events();
    for (size_t i = 0; i < events.Count(); ++i) bus.Dispatch(events[i], *this);
    events.Clear();
}

void SimGame::Step(SimFrame& frame, const TickInput& input, TickKind kind) {
    EventQueue& events = simulation_.Events();
    const size_t earlierEvents = events.Count();
    simulation_.Step(frame, input, kind);
    if (OnTickSimulated) OnTickSimulated(frame);

    // Matches count for one run of a tick only. After a rollback the same entries have to be free
    // to match again.
    for (PredictedEvent& event : predictedEvents_) event.IsMatched = false;
    for (size_t i = earlierEvents; i < events.Count(); ++i) MarkIfPredictedBefore(events[i]);
}

/// Two equal events of one tick stay two, since each earlier one is matched once.
void SimGame::MarkIfPredictedBefore(EventRecord& event) {
    const EventType& type = simulation_.Schema().Events.at(event.Id);
    if (IsSynced(type.Flags)) return;

    const int32_t hash = EventHash(event.Id, *type.Type, event.Payload);
    const auto earlier = std::ranges::find_if(predictedEvents_, [&](const PredictedEvent& other) {
        return !other.IsMatched && other.Tick == event.Tick && other.Id == event.Id && other.Hash == hash;
    });
    event.WasPredicted = earlier != predictedEvents_.end();
    if (event.WasPredicted) {
        earlier->IsMatched = true;
    } else if (!event.IsVerified) {
        // Starts out matched, or a second equal event of the same run would take this entry for an
        // earlier prediction. Two equal events thus make two entries, and a rerun finds one for
        // each. Verified events are not recorded, as no later run could repeat them.
        predictedEvents_.push_back({event.Tick, event.Id, hash, true});
    }
}

}  // namespace zovu::lockstep
