#include "client/ads/AdProviderLocator.h"

#include "client/ads/AdRevenueTracker.h"
#include "client/ads/Ads.h"

namespace zovu::client {

namespace {

IAdProvider* instance = nullptr;
bool isMacrosEnabled = false;

}  // namespace

IAdProvider* AdProviderLocator::Instance() {
    return instance;
}
void AdProviderLocator::SetInstance(IAdProvider* provider) {
    instance = provider;
}
bool AdProviderLocator::IsMacrosEnabled() {
    return isMacrosEnabled;
}
void AdProviderLocator::SetIsMacrosEnabled(bool enabled) {
    isMacrosEnabled = enabled;
}

AdsAdProvider::AdsAdProvider() {
    if (Ads* ads = Ads::Instance()) {
        connect(ads, &Ads::OnInterstitialAdClosed, this, &IAdProvider::OnAdShown);
        connect(ads, &Ads::OnRewardedAdCompleted, this, [this] { emit OnAdShown(); });
    }
}

AdsAdProvider::~AdsAdProvider() {
    if (instance == this) instance = nullptr;
}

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
    if (IsReadyInterstitial()) Ads::Instance()->ShowInterstitial();
}
void AdsAdProvider::ShowRewarded(const QString& placement) {
    if (IsReadyRewarded()) Ads::Instance()->ShowRewarded(placement);
}

}  // namespace zovu::client

#include "moc_AdProviderLocator.cpp"
