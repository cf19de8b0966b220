#pragma once

#include <map>

#include "platform/relay/protocol/MatchMessages.h"

namespace zovu::lockstep {
class SimFrame;
class Simulation;
}  // namespace zovu::lockstep

namespace zovu::relay {

/// Two peers computed different states.
struct ChecksumError {
    Tick AtTick = 0;
    std::string Message;  ///< Names the tick and, when both frames are there, the first field that differs.

    /// The local frame at that tick and then the other peer's, as far as they could be had. Valid during the callback.
    std::vector<const lockstep::SimFrame*> Frames;
};

/// Keeps the frames whose checksums were reported, and turns a dispute over one into a single `ChecksumError`.
class DesyncWatch {
public:
    message::ReportChecksum Record(const lockstep::SimFrame& verified);

    /// The local snapshot of a tick whose checksum was reported; empty if it is gone.
    ByteView KeptSnapshot(Tick tick) const;

    /// Another peer's checksum differs at this tick. Returns the local snapshot of it; empty if it is gone.
    ByteView OpenDispute(Tick tick, Time now);
    /// Opens the dispute if need be: a peer that the others outvote may not have been asked for its own frame.
    void AddPeerFrame(message::DisputedFrame frame, Time now);

    /// Reports the disputes whose other frame has arrived, or has been awaited long enough.
    void Report(lockstep::Simulation& simulation, Time now, const std::function<void(const ChecksumError&)>& onError);

private:
    struct Dispute {
        Time Deadline{};
        Bytes LocalSnapshot;
        std::optional<Bytes> PackedPeerFrame;
        bool IsReported = false;
    };

    std::map<Tick, Bytes> snapshots_;
    std::map<Tick, Dispute> disputes_;
};

}  // namespace zovu::relay
