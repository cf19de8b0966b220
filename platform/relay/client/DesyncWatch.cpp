/*
 * Keeps a window of recent snapshots and turns disagreements over them into error reports. Record
 * stores each verified frame and returns its checksum. A dispute takes a copy of the local
 * snapshot and waits for the peer's packed frame, which Report decodes beside the local one to
 * find the first difference.
 */
#include "platform/relay/client/DesyncWatch.h"

#include "platform/lockstep/frame/SimFrame.h"
#include "platform/lockstep/session/FrameDiff.h"
#include "platform/lockstep/session/Snapshot.h"
#include "platform/relay/client/PackedFrame.h"
#include "platform/relay/protocol/Limits.h"

namespace zovu::relay {
namespace {

using lockstep::SimFrame;
using lockstep::Snapshot;

constexpr Tick kKeptTicks = 10 * kTicksPerSecond;

/// A desync is reported without the other frame rather than late.
constexpr Time kPeerFramePatience = std::chrono::milliseconds(800);

std::string Describe(const ChecksumError& error) {
    std::string text = fmt::format("Checksums differ at tick {}", error.AtTick);
    if (error.Frames.size() == 2) {
        const auto differences = lockstep::DiffFrames(*error.Frames[0], *error.Frames[1]);
        if (!differences.empty()) text += ": " + differences.front().ToString();
    }
    return text;
}

}  // namespace

message::ReportChecksum DesyncWatch::Record(const SimFrame& verified) {
    const Tick tick = verified.Number();
    snapshots_[tick] = Snapshot::Write(verified);
    // The oldest tick of the window stays: if kKeptTicks were 600, recording tick 1000 would drop
    // everything below 400.
    snapshots_.erase(snapshots_.begin(), snapshots_.lower_bound(tick - kKeptTicks));
    // Reported disputes stay for the same window, so that a peer frame arriving late finds the old
    // entry and does not cause a second report. Unreported ones are kept whatever their age.
    std::erase_if(disputes_,
                  [&](const auto& each) { return each.second.IsReported && each.first < tick - kKeptTicks; });
    return {tick, Snapshot::Checksum(verified)};
}

ByteView DesyncWatch::KeptSnapshot(Tick tick) const {
    const auto kept = snapshots_.find(tick);
    // The view points into snapshots_ and holds until Record drops or replaces this tick.
    return kept != snapshots_.end() ? ByteView(kept->second) : ByteView();
}

ByteView DesyncWatch::OpenDispute(Tick tick, Time now) {
    // An existing dispute is left as it is, so repeated calls neither extend its deadline nor
    // replace its snapshot.
    const auto [entry, isNew] = disputes_.try_emplace(tick, Dispute{.Deadline = now + kPeerFramePatience});
    // Copied, because Record may drop the kept snapshot before the dispute is reported.
    if (const ByteView kept = KeptSnapshot(tick); isNew) entry->second.LocalSnapshot.assign(kept.begin(), kept.end());
    return entry->second.LocalSnapshot;
}

void DesyncWatch::AddPeerFrame(message::DisputedFrame frame, Time now) {
    OpenDispute(frame.AtTick, now);
    disputes_.at(frame.AtTick).PackedPeerFrame = std::move(frame.Frame);
}

void DesyncWatch::Report(lockstep::Simulation& simulation, Time now,
                         const std::function<void(const ChecksumError&)>& onError) {
    for (auto& [tick, dispute] : disputes_) {
        // A peer frame makes the dispute due at once, and without one it waits for the deadline.
        if (dispute.IsReported || (!dispute.PackedPeerFrame && now < dispute.Deadline)) continue;
        // Set before decoding and before the callback, so the dispute is reported once even if
        // either goes wrong.
        dispute.IsReported = true;

        ChecksumError error{.AtTick = tick};
        SimFrame local(simulation);
        SimFrame peer(simulation);
        try {
            Snapshot::Read(dispute.LocalSnapshot, local);
            // Each frame is added only after it was read, so the error carries none, the local one
            // or both. The peer's frame is not tried when the local one fails, which keeps the
            // local frame first.
            error.Frames.push_back(&local);
            Snapshot::Read(UnpackFrame(dispute.PackedPeerFrame.value_or(Bytes())), peer);
            error.Frames.push_back(&peer);
        } catch (const lockstep::DecodeError&) {
            // The desync is real all the same, and is reported with the frames that there are.
        }
        error.Message = Describe(error);
        if (onError) onError(error);
    }
}

}  // namespace zovu::relay
