#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace zovu::lockstep {

/// The longest prefix of whole UTF-8 characters that has at most this many bytes.
constexpr std::string_view Utf8Prefix(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (maxBytes > 0 && continuesCharacter(text[maxBytes])) --maxBytes;
    return text.substr(0, maxBytes);
}

/// Text inside a component: a 16-bit byte count and UTF-8 bytes, `Size` bytes in all.
template <size_t Size>
class FixedString {
public:
    static constexpr size_t kCapacity = Size - sizeof(uint16_t);

    constexpr FixedString() = default;
    /// Text that does not fit is cut at a character boundary.
    constexpr explicit FixedString(std::string_view text) {
        text = Utf8Prefix(text, kCapacity);
        length_ = static_cast<uint16_t>(text.size());
        std::copy(text.begin(), text.end(), bytes_.begin());
    }

    constexpr std::string_view View() const { return {bytes_.data(), length_}; }
    constexpr bool operator==(const FixedString&) const = default;

private:
    uint16_t length_ = 0;
    std::array<char, kCapacity> bytes_{};
};

using FixedString32 = FixedString<32>;
using FixedString64 = FixedString<64>;

}  // namespace zovu::lockstep
