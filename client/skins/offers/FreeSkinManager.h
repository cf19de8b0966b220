#pragma once

#include "client/ads/AdPresenters.h"
#include "platform/engine/scene/SceneSingleton.h"

namespace zovu::client {

class RandomFreeSkinSelector;
struct VariantData;

/// The menu's offer of one unowned skin for a rewarded ad. It moves on as soon as that skin is owned, by any means.
class FreeSkinManager : public engine::Component, public engine::SceneSingleton<FreeSkinManager> {
    Q_OBJECT

public:
    /// Null while none is on offer.
    const VariantData* CurrentFreeSkin() const;

    /// Announce the current offer, or a new one.
    void GetFreeSkin();
    void UpdateFreeSkin();

    /// Shows the ad, and grants the skin if it is watched to its end.
    void BuyFreeSkin();
    void PurchaseFreeSkin();

signals:
    void OnRandomSkinSelected(const QString& skinName);
    /// Follows the announcement of the next offer.
    void OnRandomSkinReceived(const QString& skinName);
    void OnRandomSkinNotExists();

private:
    void OnCreate() override;
    void OnStart() override { GetFreeSkin(); }

    RandomFreeSkinSelector& Selector() const;
    void Announce(const VariantData* skin);
    void HandleItemPurchased(const QString& skinName);

    RewardedAdProvider ad_;
};

}  // namespace zovu::client
