/*
 * Makes the mediation service and passes the signals of its two full-screen units on as the
 * provider's own. Initialize must run before Uninitialize, which uses mediation_ unchecked. The
 * show methods ask for readiness first, so before Initialize they do nothing.
 */
#include "client/ads/MobileAdsProvider.h"

#include "client/ads/mediation/ApplovinAdsProvider.h"
#include "client/shell/assets/SingletonDataAsset.h"

namespace zovu::client {

void MobileAdsProvider::Initialize() {
    mediation_ = std::make_unique<ApplovinAdsProvider>(SingletonDataAsset<AdUnitIds>::Instance());
    mediation_->Initialize(AdSettings{});
    emit OnBaseAdsProviderInitialized();

    const FullScreenAd* interstitial = &mediation_->Interstitial();
    connect(interstitial, &FullScreenAd::OnAdLoaded, this, &AdsProvider::OnInterstitialAdLoaded);
    connect(interstitial, &FullScreenAd::OnAdLoadFailed, this, &AdsProvider::OnInterstitialAdLoadFailed);
    connect(interstitial, &FullScreenAd::OnAdClosed, this, &AdsProvider::OnInterstitialAdClosed);

    const FullScreenAd* rewarded = &mediation_->Rewarded();
    connect(rewarded, &FullScreenAd::OnAdLoaded, this, &AdsProvider::OnRewardedAdLoaded);
    connect(rewarded, &FullScreenAd::OnAdLoadFailed, this, &AdsProvider::OnRewardedAdLoadFailed);
    // The unit raises this for an earned reward, so the result is true here; a rewarded ad closed
    // without one raises nothing.
    connect(rewarded, &FullScreenAd::OnAdCompleted, this, [this] { emit OnRewardedAdCompleted(true); });
}

// Cuts the units' links to this provider but keeps mediation_, so the units live on.
void MobileAdsProvider::Uninitialize() {
    mediation_->Interstitial().disconnect(this);
    mediation_->Rewarded().disconnect(this);
}

void MobileAdsProvider::ShowInterstitial() {
    if (IsReadyInterstitial()) mediation_->Interstitial().Show();
}

void MobileAdsProvider::ShowRewarded() {
    if (IsReadyRewarded()) mediation_->Rewarded().Show();
}

}  // namespace zovu::client
