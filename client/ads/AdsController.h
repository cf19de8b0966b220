#pragma once

#include "client/ads/AdsProvider.h"
#include "platform/engine/scene/SceneSingleton.h"

namespace zovu::client {

/// Makes the ads provider when it starts, retries failed loads with a growing delay, and reports ad analytics.
class AdsController : public engine::Component, public engine::SceneSingleton<AdsController> {
    Q_OBJECT

public:
    /// Null until the controller has started.
    AdsProvider* Provider() const { return provider_.get(); }

    bool IsReadyInterstitial() const { return provider_ && provider_->IsReadyInterstitial(); }
    bool IsReadyRewarded() const { return provider_ && provider_->IsReadyRewarded(); }

    void ShowInterstitial();
    void ShowRewarded();

signals:
    void OnBaseAdsProviderInitialized();
    void OnRewardedAdCompletedEvent(bool isCompleted);
    void OnRewardedAdLoadedEvent();
    void OnInterstitialAdClosedEvent();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void SubscribeToEvents();
    void RetryLater(int& attempt, const char* kind, void (AdsProvider::*load)());

    std::unique_ptr<AdsProvider> provider_;
    int interstitialRetryAttempt_ = 0;
    int rewardedRetryAttempt_ = 0;
};

}  // namespace zovu::client
