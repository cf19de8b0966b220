#pragma once

#include <compare>
#include <cstdint>

namespace zovu::lockstep {

inline constexpr uint32_t kMaxEntities = 2048;

/// Names one entity for good: when its index is used again, the version differs. All zero is no entity.
struct EntityHandle {
    uint32_t Index = 0;
    uint32_t Version = 0;

    /// Whether this is not the null handle. Only the frame knows whether the entity still exists.
    constexpr explicit operator bool() const { return Version != 0; }
    constexpr auto operator<=>(const EntityHandle&) const = default;
};

}  // namespace zovu::lockstep
