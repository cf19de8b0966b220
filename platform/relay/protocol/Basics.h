#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

namespace zovu::relay {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline void Append(Bytes& bytes, ByteView more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

/// A span of time, or a moment counted from the arbitrary zero of a `Clock`.
using Time = std::chrono::microseconds;

/// Tells a time that never runs backwards.
using Clock = std::function<Time()>;

inline Time SteadyTime() {
    return std::chrono::duration_cast<Time>(std::chrono::steady_clock::now().time_since_epoch());
}

/// A player's number in a room. Numbers start at 1 and are never given out twice.
using Actor = int32_t;

/// A step of a match. Tick 0 is the state before any input.
using Tick = int32_t;

/// What the other end sent breaks the protocol. The text says how.
class ProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace zovu::relay
