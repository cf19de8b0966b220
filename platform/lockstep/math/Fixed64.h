#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zovu::lockstep {

__extension__ using Int128 = __int128;

/// A signed number with 16 fraction bits. Every operation gives the same bits on every processor and is defined for
/// all operands: a result that does not fit wraps around, and a division by zero gives zero.
struct Fixed64 {
    static constexpr int kFractionBits = 16;
    static constexpr int64_t kRawOne = int64_t{1} << kFractionBits;

    int64_t Raw = 0;

    constexpr Fixed64() = default;

    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    constexpr Fixed64(Integer value) : Raw(static_cast<int64_t>(value) << kFractionBits) {}

    static constexpr Fixed64 FromRaw(int64_t raw) {
        Fixed64 value;
        value.Raw = raw;
        return value;
    }

    /// The nearest value to a decimal such as "-12", "0.35" or "1.5e-3"; nothing if it is malformed or too large.
    static constexpr std::optional<Fixed64> Parse(std::string_view text);

    /// For views and tools. The simulation itself never leaves fixed point.
    constexpr double ToDouble() const { return static_cast<double>(Raw) / kRawOne; }
    constexpr float ToFloat() const { return static_cast<float>(ToDouble()); }

    /// The shortest decimal that parses back to this value.
    std::string ToString() const;

    friend constexpr bool operator==(Fixed64, Fixed64) = default;
    friend constexpr std::strong_ordering operator<=>(Fixed64, Fixed64) = default;

    friend constexpr Fixed64 operator+(Fixed64 a, Fixed64 b) { return Wrap(a.Bits() + b.Bits()); }
    friend constexpr Fixed64 operator-(Fixed64 a, Fixed64 b) { return Wrap(a.Bits() - b.Bits()); }
    constexpr Fixed64 operator-() const { return Wrap(0 - Bits()); }

    /// Rounds toward minus infinity.
    friend constexpr Fixed64 operator*(Fixed64 a, Fixed64 b) {
        return FromRaw(static_cast<int64_t>((Int128{a.Raw} * b.Raw) >> kFractionBits));
    }

    /// Truncates toward zero.
    friend constexpr Fixed64 operator/(Fixed64 a, Fixed64 b) {
        constexpr int64_t kNarrowLimit = int64_t{1} << (63 - kFractionBits);
        if (b.Raw == 0) return {};
        if (a.Raw > -kNarrowLimit && a.Raw < kNarrowLimit) return FromRaw((a.Raw << kFractionBits) / b.Raw);
        return FromRaw(static_cast<int64_t>((Int128{a.Raw} << kFractionBits) / b.Raw));
    }

    /// Has the sign of the dividend.
    friend constexpr Fixed64 operator%(Fixed64 a, Fixed64 b) {
        return FromRaw(b.Raw == 0 || b.Raw == -1 ? 0 : a.Raw % b.Raw);
    }

    constexpr Fixed64& operator+=(Fixed64 other) { return *this = *this + other; }
    constexpr Fixed64& operator-=(Fixed64 other) { return *this = *this - other; }
    constexpr Fixed64& operator*=(Fixed64 other) { return *this = *this * other; }
    constexpr Fixed64& operator/=(Fixed64 other) { return *this = *this / other; }

private:
    constexpr uint64_t Bits() const { return static_cast<uint64_t>(Raw); }
    static constexpr Fixed64 Wrap(uint64_t bits) { return FromRaw(static_cast<int64_t>(bits)); }
};

constexpr std::optional<Fixed64> Fixed64::Parse(std::string_view text) {
    // Thirty digits leave room for the fraction bits in 128 bits, and far exceed what decides the rounding.
    constexpr Int128 kDigitLimit = Int128{1'000'000'000'000'000} * 1'000'000'000'000'000;
    const auto take = [&text](char wanted) {
        const bool found = !text.empty() && text.front() == wanted;
        if (found) text.remove_prefix(1);
        return found;
    };
    const auto takeSign = [&take] { return take('-') ? -1 : (take('+'), 1); };
    const auto takeDigits = [&text](auto onDigit) {
        bool any = false;
        for (; !text.empty() && text.front() >= '0' && text.front() <= '9'; text.remove_prefix(1), any = true) {
            onDigit(text.front() - '0');
        }
        return any;
    };

    Int128 digits = 0;
    int64_t exponent = 0;
    const auto append = [&](int digit) {
        if (digits < kDigitLimit) {
            digits = digits * 10 + digit;
        } else {
            ++exponent;
        }
    };
    const int sign = takeSign();
    bool valid = takeDigits(append);
    if (take('.')) valid |= takeDigits([&](int digit) { append(digit), --exponent; });
    if (take('e') || take('E')) {
        const int exponentSign = takeSign();
        int written = 0;
        valid &= takeDigits([&written](int digit) { written = written < 10'000 ? written * 10 + digit : written; });
        exponent += exponentSign * written;
    }
    if (!valid || !text.empty()) return std::nullopt;

    Int128 raw = digits * kRawOne;
    for (; exponent > 0 && raw <= INT64_MAX; --exponent) raw *= 10;
    for (; exponent < -1; ++exponent) raw /= 10;
    if (exponent == -1) raw = (raw + 5) / 10;
    raw *= sign;
    if (raw > INT64_MAX || raw < INT64_MIN) return std::nullopt;
    return FromRaw(static_cast<int64_t>(raw));
}

inline constexpr Fixed64 kFixedMax = Fixed64::FromRaw(INT64_MAX);
inline constexpr Fixed64 kFixedMin = Fixed64::FromRaw(INT64_MIN);

}  // namespace zovu::lockstep

namespace zovu {

/// The nearest value to the decimal as written: `0.35_fx`.
consteval lockstep::Fixed64 operator""_fx(const char* text) {
    return lockstep::Fixed64::Parse(text).value();
}

}  // namespace zovu
