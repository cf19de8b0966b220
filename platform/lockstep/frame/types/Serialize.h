#pragma once

#include "platform/lockstep/frame/types/TypeOf.h"
#include "platform/lockstep/frame/types/ValueCodec.h"

namespace zovu::lockstep {

/// The wire form of a record that holds no heap collection.
template <class T>
Bytes ToByteArray(const T& record) {
    Bytes bytes;
    ByteWriter writer(bytes);
    WriteValue(writer, TypeOf<T>(), &record);
    return bytes;
}

/// Throws `DecodeError` unless the bytes are exactly one such record.
template <class T>
T FromByteArray(ByteSpan bytes) {
    T record{};
    ByteReader reader(bytes);
    ReadValue(reader, TypeOf<T>(), &record);
    reader.ExpectEnd();
    return record;
}

}  // namespace zovu::lockstep
