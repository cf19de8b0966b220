#pragma once

#include <stdexcept>

namespace zovu::lockstep {

/// A system asked the frame for something that is not there. The session catches it and ends the match.
struct SimError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Bytes from another peer are not a valid record.
struct DecodeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A content file is wrong. The message names the file, the field and what was expected.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace zovu::lockstep
