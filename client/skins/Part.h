#pragma once

#include <QColor>
#include <QString>
#include <vector>

#include "client/skins/PartType.h"

namespace zovu::client {

struct PartData;
struct VariantData;

/// A skin as the editors and windows work with it.
struct Variant {
    QString Name;  // also the name of its model
    QColor Color;  // behind its cell
    client::Price Price;
    bool IsPurchased = false;  // only the skin window fills it in
    QString IconRef;           // a model, for ModelImage
    bool CanBePurchased = true;
    VariantType Type = VariantType::Common;

    /// A skin without a price in its own currency takes the slot's whole default price.
    static Variant From(const VariantData& variant, const PartData& part);
};

/// One slot of a character, with what is worn there.
struct Part {
    explicit Part(const PartData& data);

    // SelectedVariant points into Variants, which a move keeps in place and a copy would not.
    Part(Part&&) = default;
    Part& operator=(Part&&) = default;

    /// Null when there is none.
    Variant* FindVariant(const QString& name);

    /// Ignores an index out of range, and leaves IsEnabled alone.
    void SelectVariant(int index);
    void EnableAndSelect(Variant* variant);
    void Disable();

    /// The model to draw; empty for none.
    QString WornSkin() const { return IsEnabled && SelectedVariant ? SelectedVariant->Name : QString(); }

    PartType Type;
    PartStatus Status;
    bool IsEnabled = false;
    int VariantIndex = 0;
    Variant* SelectedVariant = nullptr;
    std::vector<Variant> Variants;
};

}  // namespace zovu::client
