/*
 * Copies integers to and from byte buffers with no padding or type marks, so a reader must ask for
 * the same types in the order in which they were written. The writer appends to a buffer it does
 * not own, and the reader narrows a view of the caller's bytes, so that memory must outlive both.
 * `ExpectEnd` catches what is left over.
 */
#pragma once

#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/lockstep/frame/SimError.h"
#include "platform/lockstep/frame/types/TypeInfo.h"

namespace zovu::lockstep {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

/// Appends little-endian values to a buffer.
class ByteWriter {
public:
    explicit ByteWriter(Bytes& buffer) : buffer_(buffer) {}

    void WriteBytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        buffer_.insert(buffer_.end(), bytes, bytes + size);
    }

    template <class T>
        requires std::is_integral_v<T>
    void Write(T value) {
        WriteBytes(&value, sizeof value);
    }

private:
    Bytes& buffer_;
};

/// Reads what a `ByteWriter` wrote, from a sender that is not trusted. Throws `DecodeError`.
class ByteReader {
public:
    explicit ByteReader(ByteSpan bytes) : bytes_(bytes) {}

    ByteSpan ReadBytes(size_t size) {
        // Checked before the view moves, so a failed read consumes nothing.
        if (size > bytes_.size()) throw DecodeError("The record ends too early");
        const ByteSpan taken = bytes_.first(size);
        bytes_ = bytes_.subspan(size);
        return taken;
    }

    template <class T>
        requires std::is_integral_v<T>
    T Read() {
        // `LoadAs` copies the bytes, so a value may start at an unaligned address.
        return LoadAs<T>(ReadBytes(sizeof(T)).data());
    }

    size_t Remaining() const { return bytes_.size(); }

    void ExpectEnd() const {
        if (!bytes_.empty()) throw DecodeError("Bytes follow the end of the record");
    }

private:
    ByteSpan bytes_;
};

}  // namespace zovu::lockstep
