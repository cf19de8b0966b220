/*
 * Writes values as bytes and reads them back, guided by their static types alone: the bytes hold
 * no field names or type tags. The overloads of `WireWriter` and `WireReader` mirror each other
 * and recurse through `Write` and `Read` down to integers and blocks, so a change on one side
 * needs its counterpart on the other. Moving a field or a variant's alternative changes the
 * format. The writer appends to a buffer that it does not own, and the reader consumes a view from
 * the front.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <boost/pfr/core.hpp>

#include "platform/relay/protocol/Basics.h"

// The relay's encoding: a record is its fields in declared order, an integer wider than a byte is a varint, a
// container starts with its count, and a variant with its index.

namespace zovu::relay {

class WireWriter {
public:
    explicit WireWriter(Bytes& out) : out_(out) {}

    // No count goes before these bytes, so the reading side must know the size to pass to
    // `ReadRaw`.
    void WriteRaw(ByteView bytes) { Append(out_, bytes); }

    // Takes enums, integers and plain records. Types with an overload of their own below go there
    // instead, as the more specific match.
    template <typename T>
    void Write(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            Write(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (!std::is_integral_v<T>) {
            boost::pfr::for_each_field(value, [this](const auto& field) { this->Write(field); });
        } else if constexpr (sizeof(T) == 1) {
            out_.push_back(static_cast<uint8_t>(value));
        } else {
            // The cast keeps the width, so an int32_t of -1 becomes 0xFFFFFFFF and takes five
            // bytes rather than ten.
            WriteVarint(static_cast<std::make_unsigned_t<T>>(value));
        }
    }

    void Write(std::monostate) {}
    void Write(Time time) { Write(time.count()); }
    void Write(const std::string& text) { WriteBlock(text); }
    void Write(const Bytes& bytes) { WriteBlock(bytes); }

    template <typename T>
    void Write(const std::optional<T>& value) {
        Write(value.has_value());
        if (value) Write(*value);
    }

    template <typename T>
    void Write(const std::vector<T>& items) {
        WriteVarint(items.size());
        for (const T& item : items) Write(item);
    }

    template <typename Key, typename Value, typename Less>
    void Write(const std::map<Key, Value, Less>& entries) {
        WriteVarint(entries.size());
        for (const auto& [key, value] : entries) {
            Write(key);
            Write(value);
        }
    }

    template <typename... Alternatives>
    void Write(const std::variant<Alternatives...>& value) {
        WriteVarint(value.index());
        std::visit([this](const auto& alternative) { this->Write(alternative); }, value);
    }

private:
    void WriteVarint(uint64_t value) {
        // Seven bits go out per byte, lowest first, and the high bit says that more follow. 300
        // becomes 0xAC 0x02: its low bits 0x2C with the high bit set, then 300 >> 7 = 2.
        for (; value >= 0x80; value >>= 7) out_.push_back(static_cast<uint8_t>(value | 0x80));
        out_.push_back(static_cast<uint8_t>(value));
    }

    void WriteBlock(const auto& block) {
        WriteVarint(block.size());
        out_.insert(out_.end(), block.begin(), block.end());
    }

    Bytes& out_;
};

/// Reads untrusted bytes. Whatever does not fit throws `ProtocolError`.
class WireReader {
public:
    explicit WireReader(ByteView bytes) : rest_(bytes) {}

    bool IsAtEnd() const { return rest_.empty(); }

    ByteView ReadRaw(size_t size) {
        if (size > rest_.size()) throw ProtocolError("truncated message");
        // The result points into the input without a copy, so it is valid only as long as the
        // caller's buffer.
        return std::exchange(rest_, rest_.subspan(size)).first(size);
    }

    template <typename T>
    T Read() {
        T value{};
        Read(value);
        return value;
    }

private:
    /// No list of the protocol is longer, and a short message must not be able to claim much memory.
    static constexpr uint64_t kMaxItems = 256;

    template <typename T>
    void Read(T& value) {
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(Read<std::underlying_type_t<T>>());
            // The cast accepts any number, so an unnamed value has to be caught here, before code
            // that switches on the enum sees it.
            CheckEnumerator(value);
        } else if constexpr (!std::is_integral_v<T>) {
            boost::pfr::for_each_field(value, [this](auto& field) { this->Read(field); });
        } else if constexpr (sizeof(T) == 1) {
            value = static_cast<T>(ReadRaw(1)[0]);
        } else {
            // The limit is the widest value of the unsigned type, so the cast back loses no bits
            // and restores negative numbers.
            value = static_cast<T>(ReadVarint(std::numeric_limits<std::make_unsigned_t<T>>::max()));
        }
    }

    void Read(std::monostate&) {}
    void Read(std::string& text) { ReadBlock(text); }
    void Read(Bytes& bytes) { ReadBlock(bytes); }

    /// Times are small enough to be added and subtracted without overflow.
    void Read(Time& time) { time = Time(ReadVarint(uint64_t{1} << 56)); }

    template <typename T>
    void Read(std::optional<T>& value) {
        if (Read<bool>()) value = Read<T>();
    }

    template <typename T>
    void Read(std::vector<T>& items) {
        // Items are added as they are read, with no memory reserved from the count, so a false
        // count ends in a truncated message.
        for (auto count = ReadVarint(kMaxItems); count > 0; --count) items.push_back(Read<T>());
    }

    template <typename Key, typename Value, typename Less>
    void Read(std::map<Key, Value, Less>& entries) {
        for (auto count = ReadVarint(kMaxItems); count > 0; --count) {
            auto key = Read<Key>();
            // If a key comes twice, the later value wins.
            entries.insert_or_assign(std::move(key), Read<Value>());
        }
    }

    template <typename... Alternatives>
    void Read(std::variant<Alternatives...>& value) {
        boost::mp11::mp_with_index<sizeof...(Alternatives)>(
            ReadVarint(sizeof...(Alternatives) - 1), [&](auto index) { this->Read(value.template emplace<index>()); });
    }

    // The enum must be described to Boost.Describe, since its known values are taken from there.
    template <typename Enum>
    static void CheckEnumerator(Enum value) {
        bool isKnown = false;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
            [&](auto enumerator) { isKnown |= enumerator.value == value; });
        if (!isKnown) throw ProtocolError("unknown enumerator");
    }

    uint64_t ReadVarint(uint64_t limit = std::numeric_limits<uint64_t>::max()) {
        uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const uint64_t byte = ReadRaw(1)[0];
            value |= (byte & 0x7F) << shift;
            // With a limit of 256, the bytes 0x80 0x02 are accepted as 256, and 0x81 0x02, which
            // is 257, throws.
            if (byte < 0x80 && value <= limit) return value;
            if (value > limit) break;
        }
        throw ProtocolError("number out of range");
    }

    void ReadBlock(auto& block) {
        // `ReadRaw` compares the claimed size with what is left before `assign` allocates
        // anything, so this count needs no limit of its own.
        const ByteView bytes = ReadRaw(ReadVarint());
        block.assign(bytes.begin(), bytes.end());
    }

    ByteView rest_;
};

}  // namespace zovu::relay
