#pragma once

#include "platform/relay/protocol/Basics.h"

namespace zovu::relay {

/// Compresses a snapshot for the way to another peer, with a check against damage. Empty if it is too large to send.
Bytes PackFrame(ByteView snapshot);

/// Throws `lockstep::DecodeError` unless the bytes are an undamaged result of `PackFrame`.
Bytes UnpackFrame(ByteView packed);

}  // namespace zovu::relay
