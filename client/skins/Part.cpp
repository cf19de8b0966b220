/*
 * Builds a slot and its skins from a database record, and keeps track of the skin that is worn
 * there. The selection is held in a pointer, an index and a flag. EnableAndSelect and Disable set
 * all three together, while SelectVariant sets only the first two.
 */
#include "client/skins/Part.h"

#include "client/skins/PartDatabase.h"

namespace zovu::client {

Variant Variant::From(const VariantData& variant, const PartData& part) {
    const bool isElite = variant.Type == VariantType::Elite;
    // Only the currency of the skin's own type counts. An elite skin priced at 200 coins and 0
    // crystals gets the slot's elite default, which is 1000 coins and 50 crystals unless the
    // record gives another.
    const bool hasPrice = (isElite ? variant.Price.Crystals : variant.Price.Coins) != 0;
    const client::Price& defaultPrice = isElite ? part.DefaultElitePrice : part.DefaultCommonPrice;
    return {.Name = variant.SkinName,
            .Color = isElite ? part.EliteSkinBackgroundColor : part.CommonSkinBackgroundColor,
            .Price = hasPrice ? variant.Price : defaultPrice,
            .IconRef = part.IconOf(variant),
            .CanBePurchased = variant.CanBePurchased,
            .Type = variant.Type};
}

Part::Part(const PartData& data) : Type(data.Type), Status(data.Status) {
    for (const VariantData& variant : data.Variants) Variants.push_back(Variant::From(variant, data));
}

Variant* Part::FindVariant(const QString& name) {
    const auto variant = std::ranges::find(Variants, name, &Variant::Name);
    return variant == Variants.end() ? nullptr : &*variant;
}

void Part::SelectVariant(int index) {
    if (index < 0 || index >= std::ssize(Variants)) return;
    VariantIndex = index;
    SelectedVariant = &Variants[index];
}

void Part::EnableAndSelect(Variant* variant) {
    // Compares addresses, not names, so a variant from another list is still selected but gets the
    // index -1.
    const auto own = std::ranges::find_if(Variants, [variant](const Variant& each) { return &each == variant; });
    SelectedVariant = variant;
    IsEnabled = true;
    VariantIndex = own == Variants.end() ? -1 : static_cast<int>(own - Variants.begin());
}

void Part::Disable() {
    SelectedVariant = nullptr;
    IsEnabled = false;
    VariantIndex = -1;
}

}  // namespace zovu::client
