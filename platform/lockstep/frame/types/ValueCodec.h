#pragma once

#include "platform/lockstep/frame/types/ByteStream.h"

namespace zovu::lockstep {

class AssetDatabase;
class FrameHeap;

/// Writes the fields in declared order at their widths; a heap collection's contents stand in place of its handle.
void WriteValue(ByteWriter& writer, const TypeInfo& type, const void* value, const FrameHeap* heap = nullptr);

struct DecodeContext {
    FrameHeap* Heap = nullptr;              ///< receives the heap collections
    const AssetDatabase* Assets = nullptr;  ///< when set, each reference must name an asset of its type
};

/// Reads into a default value. Throws `DecodeError`, which leaves the value half written.
void ReadValue(ByteReader& reader, const TypeInfo& type, void* value, const DecodeContext& context = {});

}  // namespace zovu::lockstep
