#pragma once

#include <cstdint>

#include "platform/lockstep/math/Fixed64.h"

namespace zovu::lockstep {

/// A sum of products that keeps all 32 fraction bits until it is rounded, once and to nearest. Geometry uses it
/// because the downward rounding of Fixed64's product adds up to a drift. It wraps beyond about two billion.
struct ProductSum {
    uint64_t Bits = 0;

    constexpr int64_t Raw() const { return static_cast<int64_t>(Bits); }

    constexpr Fixed64 Rounded() const {
        return Fixed64::FromRaw(static_cast<int64_t>(Bits + Fixed64::kRawOne / 2) >> Fixed64::kFractionBits);
    }

    friend constexpr ProductSum operator+(ProductSum a, ProductSum b) { return {a.Bits + b.Bits}; }
    friend constexpr ProductSum operator-(ProductSum a, ProductSum b) { return {a.Bits - b.Bits}; }
    constexpr ProductSum Twice() const { return {Bits * 2}; }
};

constexpr ProductSum Product(Fixed64 a, Fixed64 b) {
    return {static_cast<uint64_t>(a.Raw) * static_cast<uint64_t>(b.Raw)};
}

}  // namespace zovu::lockstep
