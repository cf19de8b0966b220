#pragma once

#include <QColor>

#include "client/shell/assets/SingletonDataAsset.h"
#include "client/skins/PartType.h"

namespace zovu::client {

struct VariantData {
    QString SkinName;  // also the name of its model
    VariantType Type = VariantType::Common;
    client::Price Price;
    bool CanBePurchased = true;
    bool IsAdUnlockable = true;
    bool IsRewardForCheckpoints = true;
    ZOVU_RECORD(VariantData, SkinName, Type, Price, CanBePurchased, IsAdUnlockable, IsRewardForCheckpoints)

    bool IsValid() const { return !SkinName.isEmpty(); }
};

/// The skins of one slot.
struct PartData {
    PartType Type = PartType::Hair;
    PartStatus Status = PartStatus::Small;
    Price DefaultCommonPrice{300, 25};
    Price DefaultElitePrice{1000, 50};
    QColor CommonSkinBackgroundColor = Qt::magenta;
    QColor EliteSkinBackgroundColor = Qt::red;
    QString Icon;       // of the slot; a model
    QString Mannequin;  // the model that wears a skin in the skin's icon, if it needs one
    std::vector<VariantData> Variants;
    ZOVU_RECORD(PartData, Type, Status, DefaultCommonPrice, DefaultElitePrice, CommonSkinBackgroundColor,
                EliteSkinBackgroundColor, Icon, Mannequin, Variants)

    /// The name of a model, for ModelImage.
    QString IconOf(const VariantData& variant) const;
};

/// Every skin, slot by slot.
struct PartDatabase : SingletonDataAsset<PartDatabase> {
    std::vector<PartData> Parts;
    ZOVU_RECORD(PartDatabase, Parts)

    /// Wants one record for each slot, and no skin name twice.
    void Validate(const engine::JsonReader& json) const;

    /// Null when there is none. A record is found by the very variant that it holds, not by its name.
    const VariantData* VariantDataByName(const QString& skinName) const;
    const PartData* PartDataByVariantData(const VariantData& variant) const;

    /// The model that pictures a skin; empty for an unknown one.
    QString IconOf(const QString& skinName) const;
};

}  // namespace zovu::client
