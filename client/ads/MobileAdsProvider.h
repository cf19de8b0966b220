/*
 * Answers readiness and load requests straight from the mediation's units.
 */
#pragma once

#include "client/ads/AdsProvider.h"
#include "client/ads/mediation/BaseAdsProvider.h"

namespace zovu::client {

/// Drives the mediation service with the game's two ad units, and no banners.
class MobileAdsProvider final : public AdsProvider {
public:
    void Initialize() override;
    void Uninitialize() override;
    BaseAdsProvider* Mediation() const override { return mediation_.get(); }

    // Initialized() is false while mediation_ is null, and && stops there, so this may be asked
    // before Initialize.
    bool IsReadyInterstitial() const override { return Initialized() && mediation_->Interstitial().IsReady(); }
    bool IsReadyRewarded() const override { return Initialized() && mediation_->Rewarded().IsReady(); }
    // Unlike the readiness checks, the loads need Initialize to have run, since they dereference
    // mediation_ directly.
    void LoadInterstitialAd() override { mediation_->Interstitial().Load(); }
    void LoadRewardedAd() override { mediation_->Rewarded().Load(); }
    void ShowInterstitial() override;
    void ShowRewarded() override;

private:
    std::unique_ptr<BaseAdsProvider> mediation_;
};

}  // namespace zovu::client
