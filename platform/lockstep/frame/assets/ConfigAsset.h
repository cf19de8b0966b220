#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/lockstep/frame/types/Describe.h"

namespace zovu::lockstep {

class AssetDatabase;

/// The hash of an asset's name; 0 is no asset.
using AssetId = uint64_t;
AssetId AssetIdOf(std::string_view name);

/// Read-only data from content that is the same on every peer.
struct ConfigAsset {
    virtual ~ConfigAsset() = default;

    /// Checks what the field types cannot express, once all that the asset refers to is loaded. Throws `ContentError`
    /// with the field and what was expected; the database adds the file and the asset.
    virtual void Validate(const AssetDatabase& /*assets*/) const {}

    AssetId Guid = 0;
    std::string AssetName;
};
ZOVU_FIELDS(ConfigAsset)

/// A typed reference to an asset, or to none. `T` may be incomplete where the reference is only stored.
template <class T>
struct ConfigRef {
    AssetId Id = 0;

    constexpr explicit operator bool() const { return Id != 0; }
    constexpr bool operator==(const ConfigRef&) const = default;

    template <class Base>
        requires(!std::same_as<Base, T> && std::derived_from<T, Base>)
    constexpr operator ConfigRef<Base>() const {
        return {Id};
    }
};

template <std::derived_from<ConfigAsset> T>
ConfigRef<T> RefTo(const T& asset) {
    return {asset.Guid};
}

template <class T>
bool IsAssetOfType(const ConfigAsset& asset) {
    return dynamic_cast<const T*>(&asset) != nullptr;
}

}  // namespace zovu::lockstep
