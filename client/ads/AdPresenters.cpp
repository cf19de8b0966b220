#include "client/ads/AdPresenters.h"

#include "client/ads/Ads.h"
#include "platform/engine/core/Log.h"

namespace zovu::client {

namespace {

/// Takes a copy, since a callback may replace itself or destroy its presenter.
template <class... Args>
void CallIfSet(std::function<void(Args...)> callback, Args... arguments) {
    if (callback) callback(arguments...);
}

}  // namespace

void AdPresenter::StopWaiting() {
    if (const Ads* ads = Ads::Instance()) ads->disconnect(this);
}

void InterstitialAdProvider::Present() {
    CallIfSet(BeforePresent);
    Ads* ads = Ads::Instance();
    if (!ads || ads->IsPurchase() || !ads->IsReadyInterstitial()) return Finish();

    CallIfSet(BeforePresentAd);
    connect(ads, &Ads::OnInterstitialAdClosed, this, &InterstitialAdProvider::Finish, Qt::UniqueConnection);
    ads->ShowInterstitial();
}

void InterstitialAdProvider::Finish() {
    StopWaiting();
    CallIfSet(handler_);
}

void RewardedAdProvider::Present(const QString& placement) {
    CallIfSet(BeforePresent);
    Ads* ads = Ads::Instance();
    if (!ads) {
        // Without ads there is nothing to watch, and so nothing earned; only no-ads bought grants without one.
        engine::Log::Warning("[Ads] No ads, so the rewarded ad of {} earns nothing", placement);
        return Finish(false);
    }
    if (ads->IsPurchase()) return Finish(true);

    CallIfSet(BeforePresentAd);
    ads->ShowRewarded(placement);
    // A skipped ad is never reported, so the wait ends with the next request, whoever makes it.
    connect(ads, &Ads::OnRewardedAdRequested, this, &RewardedAdProvider::StopWaiting);
    connect(ads, &Ads::OnRewardedAdCompleted, this, [this, placement](const QString& completed, bool earned) {
        // Only the ad that was asked for here pays.
        if (completed == placement) Finish(earned);
    });
}

void RewardedAdProvider::Finish(bool earned) {
    StopWaiting();
    CallIfSet(handler_, earned);
}

}  // namespace zovu::client
