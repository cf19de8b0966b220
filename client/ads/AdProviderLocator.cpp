/*
 * Keeps the current ad source and the macros flag in a state held by the running application, and
 * implements the source that stands over Ads and AdRevenueTracker. Each query looks its target up
 * afresh and falls back to a default when it is absent. Closed interstitials and completed
 * rewarded ads both come out as the one signal OnAdShown.
 */
#include "client/ads/AdProviderLocator.h"

#include <QPointer>

#include "client/ads/AdRevenueTracker.h"
#include "client/ads/Ads.h"
#include "platform/engine/core/Application.h"

namespace zovu::client {

using namespace engine;

namespace {

/// What the locator holds, one per application.
struct LocatorState {
    // Does not own the provider. QPointer turns null when the provider is destroyed, so Instance
    // cannot return a dangling pointer.
    QPointer<IAdProvider> Provider;
    bool IsMacrosEnabled = false;
};

}  // namespace

IAdProvider* AdProviderLocator::Instance() {
    const Application* app = RunningApp();
    const LocatorState* state = app ? app->Find<LocatorState>() : nullptr;
    return state ? state->Provider.data() : nullptr;
}
void AdProviderLocator::SetInstance(IAdProvider* provider) {
    if (Application* app = RunningApp()) app->Get<LocatorState>().Provider = provider;
}
bool AdProviderLocator::IsMacrosEnabled() {
    const Application* app = RunningApp();
    const LocatorState* state = app ? app->Find<LocatorState>() : nullptr;
    return state && state->IsMacrosEnabled;
}
void AdProviderLocator::SetIsMacrosEnabled(bool enabled) {
    App().Get<LocatorState>().IsMacrosEnabled = enabled;
}

AdsAdProvider::AdsAdProvider() {
    // Ads must exist by now, since the signals are connected only here.
    if (Ads* ads = Ads::Instance()) {
        connect(ads, &Ads::OnInterstitialAdClosed, this, &IAdProvider::OnAdShown);
        // The lambda drops the earned flag, so a completion that earned nothing still raises
        // OnAdShown.
        connect(ads, &Ads::OnRewardedAdCompleted, this, [this] { emit OnAdShown(); });
    }
}

AdsAdProvider::~AdsAdProvider() = default;

// Without a tracker no limit is known, so earning counts as possible.
bool AdsAdProvider::CanEarnMore() const {
    const AdRevenueTracker* tracker = AdRevenueTracker::Instance();
    return !tracker || tracker->CanEarnMore();
}
bool AdsAdProvider::IsClickBlocked() const {
    const AdRevenueTracker* tracker = AdRevenueTracker::Instance();
    return tracker && tracker->IsClickBlocked();
}
bool AdsAdProvider::IsReadyInterstitial() const {
    const Ads* ads = Ads::Instance();
    return ads && ads->IsReadyInterstitial();
}
bool AdsAdProvider::IsReadyRewarded() const {
    const Ads* ads = Ads::Instance();
    return ads && ads->IsReadyRewarded();
}
float AdsAdProvider::InterstitialCooldownRemaining() const {
    const Ads* ads = Ads::Instance();
    return ads ? ads->InterstitialCooldownRemaining() : 0;
}
void AdsAdProvider::ShowInterstitial() {
    // The check also proves that Ads::Instance() is not null for the call after it.
    if (IsReadyInterstitial()) Ads::Instance()->ShowInterstitial();
}
void AdsAdProvider::ShowRewarded(const QString& placement) {
    if (IsReadyRewarded()) Ads::Instance()->ShowRewarded(placement);
}

}  // namespace zovu::client

#include "moc_AdProviderLocator.cpp"
