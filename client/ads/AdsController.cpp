/*
 * Owns the ad provider, passes show requests to it and relays its signals, reporting some of them
 * to analytics. OnStart makes the provider, subscribes and then initializes it. A failed load is
 * tried again after a growing delay, and a successful one resets the counter of its kind.
 */
#include "client/ads/AdsController.h"

#include "client/ads/MobileAdsProvider.h"
#include "client/shell/analytics/AnalyticsManager.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Log.h"

namespace zovu::client {

using namespace engine;

namespace {

// Caps the retry delay at 2 to the power of 6, which is 64 seconds.
constexpr int kMaxRetryExponent = 6;

}  // namespace

void AdsController::ShowInterstitial() {
    // Counts requests and not ads shown: the event goes out even when there is no provider yet.
    AnalyticsManager::ReportEvent("InterstitialShow");
    if (provider_) provider_->ShowInterstitial();
}

void AdsController::ShowRewarded() {
    AnalyticsManager::ReportEvent("RewardedShow");
    if (provider_) provider_->ShowRewarded();
}

void AdsController::OnCreate() {
    if (ClaimInstance()) Object().KeepAcrossScenes();
}

void AdsController::OnStart() {
    provider_ = std::make_unique<MobileAdsProvider>();
    // Comes before Initialize, so that a signal raised during initialization is not missed.
    SubscribeToEvents();
    provider_->Initialize();
}

void AdsController::OnDestroy() {
    // The provider is null if the component is destroyed before OnStart ran.
    if (provider_) provider_->Uninitialize();
}

void AdsController::SubscribeToEvents() {
    const AdsProvider* provider = provider_.get();
    connect(provider, &AdsProvider::OnBaseAdsProviderInitialized, this, &AdsController::OnBaseAdsProviderInitialized);

    connect(provider, &AdsProvider::OnInterstitialAdLoaded, this, [this] { interstitialRetryAttempt_ = 0; });
    connect(provider, &AdsProvider::OnInterstitialAdLoadFailed, this,
            [this] { RetryLater(interstitialRetryAttempt_, "Interstitial", &AdsProvider::LoadInterstitialAd); });
    connect(provider, &AdsProvider::OnInterstitialAdClosed, this, [this] {
        AnalyticsManager::ReportEvent("Interstitial_OnAdClosed");
        emit OnInterstitialAdClosedEvent();
    });

    connect(provider, &AdsProvider::OnRewardedAdLoaded, this, [this] {
        AnalyticsManager::ReportEvent("Rewarded_OnAdLoaded");
        rewardedRetryAttempt_ = 0;
        emit OnRewardedAdLoadedEvent();
    });
    connect(provider, &AdsProvider::OnRewardedAdLoadFailed, this,
            [this] { RetryLater(rewardedRetryAttempt_, "Rewarded", &AdsProvider::LoadRewardedAd); });
    connect(provider, &AdsProvider::OnRewardedAdCompleted, this, &AdsController::OnRewardedAdCompletedEvent);
}

// Changes the caller's counter in place; interstitial and rewarded ads have one each, so failures
// of one kind do not slow the other.
void AdsController::RetryLater(int& attempt, const char* kind, void (AdsProvider::*load)()) {
    // Raised before the delay is computed, so the waits are 2, 4, 8, 16, 32 and 64 seconds, then
    // 64 each time.
    attempt = std::min(attempt + 1, kMaxRetryExponent);
    const int delay = 1 << attempt;
    Log::Warning("{} ad failed to load. Retrying in {} seconds.", kind, delay);
    // The member pointer selects which kind to load, and provider_ is read when the delay ends.
    After(this, static_cast<float>(delay), [this, load] { (provider_.get()->*load)(); });
}

}  // namespace zovu::client

#include "moc_AdsController.cpp"
