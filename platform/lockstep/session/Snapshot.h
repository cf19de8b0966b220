#pragma once

#include "platform/lockstep/frame/types/ByteStream.h"

namespace zovu::lockstep {

class SimFrame;

/// A frame as bytes: its number, globals, entities and components, and then everyone's join data.
class Snapshot {
public:
    static constexpr size_t kMaxBytes = 512 * 1024;

    static Bytes Write(const SimFrame& frame);

    /// Replaces the frame's state. Throws `DecodeError` and changes nothing unless the bytes are a well-formed
    /// snapshot of the frame's map.
    static void Read(ByteSpan bytes, SimFrame& frame);

    /// Equal on two peers exactly when their frames are; the join data does not count.
    static uint64_t Checksum(const SimFrame& frame);

private:
    static void WriteState(ByteWriter& writer, const SimFrame& frame);
    static void WritePlayerData(ByteWriter& writer, const SimFrame& frame);
    static void ReadGlobals(ByteReader& reader, SimFrame& frame);
    static void ReadEntities(ByteReader& reader, SimFrame& frame);
    static void ReadComponents(ByteReader& reader, SimFrame& frame);
    static void ReadPlayerData(ByteReader& reader, SimFrame& frame);
};

}  // namespace zovu::lockstep
