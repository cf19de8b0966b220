#pragma once

#include <optional>
#include <string>
#include <variant>

#include "platform/relay/protocol/Basics.h"

namespace zovu::relay {

/// The terms of a match. The relay keeps those of the first peer.
struct MatchTerms {
    Bytes RuntimeConfig;
    uint8_t SlotCount = 0;
    uint8_t InputSize = 0;  ///< Bytes of one player's input for one tick.
};

/// A command or join data. Each player's payloads land one per tick, in the order sent.
struct Payload {
    bool IsJoinData = false;
    Bytes Data;
};

namespace message {

/// Answered by `StartFrom` or `Expelled`. A sender that is in the match leaves it first.
struct EnterMatch {
    MatchTerms Terms;
    bool Spectates = false;
    std::optional<Tick> OwnFrameTick;  ///< A frame that the sender kept from before its connection broke.
};

/// The frame named by `StartFrom` does not load. Answered by another `StartFrom`.
struct RejectFrame {};

/// The frame named by `StartFrom` is loaded. Answered by `Seated`.
struct Ready {};

struct LeaveMatch {};

/// The sender's inputs for consecutive ticks, as `PackInputs` writes them. Unreliable, so each message repeats those
/// that the relay may not have yet.
struct Inputs {
    Tick FirstTick = 0;
    Bytes Packed;
};

/// Sent reliably, and a small one also unreliably, so that a lost datagram rarely makes it miss its tick.
struct Submit {
    uint32_t Sequence = 0;  ///< Counts from 0 each time that the sender is seated.
    Tick EarliestTick = 0;
    Payload Content;
};

struct ResendTicks {
    Tick FirstTick = 0;
    Tick LastTick = 0;
};

struct ReportChecksum {
    Tick AtTick = 0;
    uint64_t Checksum = 0;
};

/// The answer to `FrameRequest`. The frame is empty when the sender no longer has it.
struct FrameUpload {
    uint32_t RequestId = 0;
    Tick AtTick = 0;
    Bytes Frame;
};

/// Where a peer picks the match up. The ticks from there to `LatestTick` follow reliably.
struct StartFrom {
    MatchTerms Terms;
    uint8_t Run = 0;     ///< Changes when the match starts afresh.
    Tick FrameTick = 0;  ///< 0 is a new frame.
    Bytes PeerFrame;     ///< Empty for a new frame and for the peer's own.
    Tick LatestTick = 0;
    /// What the seated peers agreed on for `FrameTick`, which a peer's frame must hash to (`Snapshot::Checksum`).
    std::optional<uint64_t> Checksum;
};

struct Seated {
    std::optional<uint8_t> Slot;  ///< None for a spectator.
    Tick FirstTick = 0;           ///< The first tick at which the peer is in the match.
    Time TickZero{};              ///< On the relay's clock.
};

/// Consecutive closed ticks, each as `AppendTick` writes it.
struct Ticks {
    uint8_t Run = 0;
    Tick FirstTick = 0;
    Bytes Packed;
};

/// Asks for the frame of a tick whose checksum the receiver has reported.
struct FrameRequest {
    uint32_t RequestId = 0;
    Tick AtTick = 0;
    bool IsDisputed = false;  ///< A checksum differed there; else a joiner needs the frame.
};

/// The frame of a peer whose checksum differs from the receiver's.
struct DisputedFrame {
    Tick AtTick = 0;
    Bytes Frame;
    /// Set when a strict majority of the seated peers agree with each other on this checksum, and not with the
    /// receiver, which then goes on from the frame.
    std::optional<uint64_t> AgreedChecksum;
};

/// The peer is out of the match, though still in the room.
struct Expelled {
    std::string Reason;
};

}  // namespace message

using MatchRequest =
    std::variant<message::EnterMatch, message::RejectFrame, message::Ready, message::LeaveMatch, message::Inputs,
                 message::Submit, message::ResendTicks, message::ReportChecksum, message::FrameUpload>;

using MatchNotice = std::variant<message::StartFrom, message::Seated, message::Ticks, message::FrameRequest,
                                 message::DisputedFrame, message::Expelled>;

}  // namespace zovu::relay
