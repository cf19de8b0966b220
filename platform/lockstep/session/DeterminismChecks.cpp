/*
 * Tests determinism by reaching the same tick in two ways and comparing checksums: one check
 * replays recent inputs from an older frame, the other steps a second simulation alongside. Both
 * need the frames in sequence, since they carry state from one `Compare` to the next.
 */
#include "platform/lockstep/session/DeterminismChecks.h"

#include "platform/lockstep/session/FrameDiff.h"
#include "platform/lockstep/session/Snapshot.h"

namespace zovu::lockstep {
namespace {

void ExpectEqual(const SimFrame& original, const SimFrame& second, std::string_view check) {
    if (Snapshot::Checksum(original) == Snapshot::Checksum(second)) return;

    std::string message = fmt::format("Tick {} differs after a {}", original.Number(), check);
    for (const FrameDifference& difference : DiffFrames(original, second)) message += "\n  " + difference.ToString();
    throw Desync(message);
}

}  // namespace

// Every slot begins as the start frame, so early compares replay fewer inputs. With depth 3 and a
// start at tick 10, ticks 11 to 13 replay one, two and three inputs from tick 10; tick 14 then
// finds tick 11 in slot 2.
RollbackCheck::RollbackCheck(const SimFrame& start, int depth) : depth_(depth), replayed_(start.Context()) {
    for (int i = 0; i < depth; ++i) history_.emplace_back(std::make_unique<SimFrame>(start.Context()))->CopyFrom(start);
}

void RollbackCheck::Compare(const SimFrame& frame, const TickInput& input) {
    if (inputs_.size() == depth_) inputs_.pop_front();
    inputs_.push_back(input);

    Simulation& simulation = frame.Context();
    const size_t verifiedEvents = simulation.Events().Count();
    SimFrame& oldest = *history_[frame.Number() % depth_];
    replayed_.CopyFrom(oldest);
    for (const TickInput& earlier : inputs_) simulation.Step(replayed_, earlier, TickKind::Predicted);
    // The replay raised its events in the same simulation; only those from before it stay.
    simulation.Events().Truncate(verifiedEvents);

    ExpectEqual(frame, replayed_, "rollback");
    // The slot may be overwritten only now, as the replay started from it.
    oldest.CopyFrom(frame);
}

RejoinCheck::RejoinCheck(AssetDatabase& assets, const SimFrame& start)
    : simulation_(assets, start.Context().Config()), frame_(simulation_) {
    simulation_.Initialize(frame_);
    Snapshot::Read(Snapshot::Write(start), frame_);
    ExpectEqual(start, frame_, "rejoin");
}

void RejoinCheck::Compare(const SimFrame& frame, const TickInput& input) {
    simulation_.Step(frame_, input);
    simulation_.Events().Clear();
    ExpectEqual(frame, frame_, "rejoin");
}

}  // namespace zovu::lockstep
