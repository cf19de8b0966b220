#pragma once

#include <cstddef>

#include "platform/relay/protocol/Basics.h"

namespace zovu::relay {

/// Raised with every change to the messages.
inline constexpr uint32_t kProtocolVersion = 3;

/// The same number serves UDP and, on TCP, WebSocket.
inline constexpr uint16_t kDefaultPort = 5055;

/// Either end gives a connection up after this long without a message.
inline constexpr Time kSilenceTimeout = std::chrono::seconds(10);

inline constexpr size_t kMaxNameBytes = 255;
inline constexpr size_t kMaxProperties = 32;
inline constexpr size_t kMaxPropertyBytes = 16 * 1024;  ///< All keys and values of one owner together.
inline constexpr int kMaxRoomPlayers = 16;
inline constexpr Time kMaxTimeToLive = std::chrono::minutes(5);

inline constexpr int kTicksPerSecond = 60;
inline constexpr int kMaxSlots = 8;
inline constexpr size_t kMaxInputBytes = 8;
inline constexpr size_t kMaxInputsPerMessage = 8;
inline constexpr size_t kMaxPayloadBytes = 8 * 1024 + 16;  ///< A command, join data or the runtime config.
inline constexpr size_t kMaxFrameBytes = 512 * 1024;
inline constexpr size_t kMaxMessageBytes = kMaxFrameBytes + 2 * kMaxPayloadBytes;

/// A slot stays empty for this long, so that the simulation has let go of its last owner's character.
inline constexpr Tick kSlotRestTicks = 15;

/// Whether a tick from the wire leaves room to count on without overflow.
constexpr bool IsTick(Tick tick) {
    return tick >= 0 && tick < (1 << 30);
}

/// How long after tick 0 the given tick closes.
constexpr Time TimeOfTick(Tick tick) {
    return Time(std::chrono::seconds(tick)) / kTicksPerSecond;
}

}  // namespace zovu::relay
