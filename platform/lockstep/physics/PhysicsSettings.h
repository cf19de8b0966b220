#pragma once

#include <array>
#include <optional>

#include "platform/lockstep/frame/assets/ConfigAsset.h"
#include "platform/lockstep/frame/types/MathFields.h"

namespace zovu::lockstep {

class SimFrame;

inline constexpr int kPhysicsLayerCount = 32;

/// A layer's place in the settings' list. Content gives its name.
struct PhysicsLayer {
    uint8_t Index = 0;

    bool operator==(const PhysicsLayer&) const = default;
};
ZOVU_FIELDS(PhysicsLayer, Index)
void ReadContent(const ContentValue& content, PhysicsLayer& layer);

/// A set of layers; all of them by default. Content gives a list of names, or `{"Except": [names]}`.
struct PhysicsLayerMask {
    uint32_t Bits = UINT32_MAX;

    static constexpr PhysicsLayerMask All() { return {}; }
    static constexpr PhysicsLayerMask Of(PhysicsLayer layer) { return {1u << layer.Index % kPhysicsLayerCount}; }
    constexpr bool Contains(PhysicsLayer layer) const { return (Bits & Of(layer).Bits) != 0; }

    bool operator==(const PhysicsLayerMask&) const = default;
};
ZOVU_FIELDS(PhysicsLayerMask, Bits)
void ReadContent(const ContentValue& content, PhysicsLayerMask& mask);

/// Two surfaces rub with the geometric mean of their frictions, and bounce with the greater restitution.
struct SurfaceMaterial : ConfigAsset {
    Fixed64 Friction = 0.5_fx;
    Fixed64 Restitution;

    void Validate(const AssetDatabase& assets) const override;
};
ZOVU_FIELDS(SurfaceMaterial, Friction, Restitution)

/// The asset named "Physics": the map's own if it has one, else the shared one, else these defaults.
struct PhysicsSettings : ConfigAsset {
    static constexpr const char* kAssetName = "Physics";

    FixedVector3 Gravity = {0, -20, 0};  ///< For bodies; a mover has its own.
    std::vector<std::string> Layers = {"Default"};
    /// Layers whose bodies pass through each other, and do not set off each other's triggers.
    std::vector<std::array<std::string, 2>> IgnoredPairs;

    static const PhysicsSettings& Of(const SimFrame& frame);

    std::optional<PhysicsLayer> FindLayer(std::string_view name) const;
    /// Empty for a layer without a name.
    std::string_view LayerName(PhysicsLayer layer) const;

    void Validate(const AssetDatabase& assets) const override;
};
ZOVU_FIELDS(PhysicsSettings, Gravity, Layers, IgnoredPairs)

}  // namespace zovu::lockstep
