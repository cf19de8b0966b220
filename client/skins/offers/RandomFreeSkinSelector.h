#pragma once

#include <vector>

#include "platform/engine/scene/Component.h"

namespace zovu::client {

struct PartDatabase;
struct VariantData;

/// Draws the skin that is offered for a rewarded ad, from those that the player does not own.
class RandomFreeSkinSelector : public engine::Component {
public:
    static std::vector<const VariantData*> GetUnpurchasedItems(const PartDatabase& database);

    /// A new draw among the skins that an ad unlocks, or that checkpoints do. Null when none is left, and then the
    /// selection stays as it was.
    const VariantData* SelectRandomVariant();
    const VariantData* SelectRandomVariantForCheckpoints();

    /// The last skin drawn; null before the first.
    const VariantData* SelectedVariant() const { return selected_; }
    /// The same, but it makes the first draw if need be.
    const VariantData* GetSelectedVariant() { return selected_ ? selected_ : SelectRandomVariant(); }

private:
    const VariantData* Draw(bool VariantData::* isEligible);

    const VariantData* selected_ = nullptr;
};

}  // namespace zovu::client
