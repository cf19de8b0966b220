/*
 * Packs snapshots with zlib and unpacks them again, each within a fixed size limit.
 */
#include "platform/relay/client/PackedFrame.h"

#include <zlib.h>

#include "platform/lockstep/session/Snapshot.h"
#include "platform/relay/protocol/Limits.h"

namespace zovu::relay {

Bytes PackFrame(ByteView snapshot) {
    uLongf size = std::min<uLongf>(compressBound(snapshot.size()), kMaxFrameBytes);
    Bytes packed(size);
    // The buffer never exceeds kMaxFrameBytes, so compress2 fails on a larger result.
    const bool fits = compress2(packed.data(), &size, snapshot.data(), snapshot.size(), Z_BEST_SPEED) == Z_OK;
    packed.resize(fits ? size : 0);
    return packed;
}

Bytes UnpackFrame(ByteView packed) {
    // The packed bytes come without their original size, so room is made for the largest snapshot.
    uLongf size = lockstep::Snapshot::kMaxBytes;
    Bytes snapshot(size);
    if (uncompress(snapshot.data(), &size, packed.data(), packed.size()) != Z_OK) {
        throw lockstep::DecodeError("The frame is damaged or too large");
    }
    snapshot.resize(size);
    return snapshot;
}

}  // namespace zovu::relay
