/*
 * Answers each query from a public field and records each show call in order. Showing an ad emits
 * no signal and changes no state, so the test itself emits OnAdShown when an ad should end.
 */
#pragma once

#include "client/ads/AdProviderLocator.h"

namespace zovu::client {

/// An ad source whose state the test sets.
class FakeAdProvider final : public IAdProvider {
public:
    ~FakeAdProvider() override {
        // Clears the locator only while it still points here, so that another source registered
        // since then stays in place.
        if (AdProviderLocator::Instance() == this) AdProviderLocator::SetInstance(nullptr);
    }
    bool CanEarnMore() const override { return canEarnMore; }
    bool IsClickBlocked() const override { return isClickBlocked; }
    bool IsReadyInterstitial() const override { return isReadyInterstitial; }
    bool IsReadyRewarded() const override { return isReadyRewarded; }
    float InterstitialCooldownRemaining() const override { return cooldown; }
    void ShowInterstitial() override { shown.push_back("interstitial"); }
    void ShowRewarded(const QString& placement) override { shown.push_back("rewarded " + placement); }

    bool canEarnMore = true;
    bool isClickBlocked = false;
    bool isReadyInterstitial = true;
    bool isReadyRewarded = true;
    float cooldown = 0;
    std::vector<QString> shown;
};

}  // namespace zovu::client
