/*
 * Plays a match to a given tick, tallies its events and sums up the final frame. The frame is held
 * by reference, so it moves on with each step, and the optional checks compare against it right
 * after the step with the same input.
 */
#include "simulation/headless/MatchRun.h"

#include "platform/lockstep/session/DeterminismChecks.h"
#include "platform/lockstep/session/Snapshot.h"
#include "simulation/headless/HeadlessMatch.h"

namespace zovu::simulation {
namespace {

constexpr int kRollbackTicks = 8;

void CountEvents(const EventQueue& events, MatchReport& report) {
    for (size_t i = 0; i < events.Count(); ++i)
        ++report.Events[std::string(GameSchema().Events[events[i].Id].Type->Name)];
}

}  // namespace

MatchReport RunMatch(AssetDatabase& assets, const MatchOptions& options) {
    HeadlessMatch match(assets, options.Map, options.Seed, options.Players, options.Log);
    const SimFrame& frame = match.Frame();
    MatchReport report;
    // Counts what was raised during setup, before the first step clears the queue.
    CountEvents(match.Events(), report);

    std::optional<RollbackCheck> rollback;
    std::optional<RejoinCheck> rejoin;
    if (options.SyncTest) rollback.emplace(frame, kRollbackTicks);
    while (frame.Number() < options.Ticks) {
        // Starts before the step, so the check begins from this frame and its first comparison
        // covers the tick that follows. An unset RejoinAt equals no number, and one at or past
        // Ticks is not reached.
        if (frame.Number() == options.RejoinAt) rejoin.emplace(assets, frame);
        const TickInput& input = match.Step();
        CountEvents(match.Events(), report);
        if (rollback) rollback->Compare(frame, input);
        if (rejoin) rejoin->Compare(frame, input);
    }

    report.Checksum = Snapshot::Checksum(frame);
    report.State = GlobalsOf(frame).GameController.State;
    report.SnapshotBytes = Snapshot::Write(frame).size();
    return report;
}

}  // namespace zovu::simulation
