#pragma once

#include "platform/engine/async/Task.h"
#include "platform/engine/scene/SceneSingleton.h"

namespace zovu::client {

class AdsController;

/// The game's way to ads. It adds the interstitial cooldown, the placement of rewarded ads and the no-ads purchase.
class Ads : public engine::Component, public engine::SceneSingleton<Ads> {
    Q_OBJECT

public:
    AdsController& Controller() const { return *controller_; }

    /// False while the cooldown runs.
    bool IsReadyInterstitial() const;
    bool IsReadyRewarded() const;
    /// Seconds of game time before interstitials may show again; 0 when they may.
    float InterstitialCooldownRemaining() const;

    /// Starts the cooldown anew. The caller checks readiness and IsPurchase first.
    void ShowInterstitial();

    /// Ends the cooldown. The caller checks readiness and IsPurchase first.
    void ShowRewarded(const QString& placement);

    /// Whether no-ads was bought.
    bool IsPurchase() const { return isPurchase_; }
    void SetIsPurchase(bool isPurchase);
    void PurchaseAds();
    static void SavePurchaseData(bool isPurchased);
    static bool LoadDataPurchase();

signals:
    void OnRewardedAdRequested(const QString& placement);
    /// With the placement of the latest ShowRewarded. An ad that was skipped raises nothing.
    void OnRewardedAdCompleted(const QString& placement, bool isCompleted);
    void OnRewardedAdLoaded();
    void OnInterstitialAdClosed();
    /// IsPurchase has changed.
    void OnAdSkipPurchased();

protected:
    void OnCreate() override;

private:
    AdsController* controller_ = nullptr;
    engine::Task<> cooldown_;
    double cooldownEndsAt_ = 0;
    QString placement_ = "rewarded";
    bool isPurchase_ = false;
};

}  // namespace zovu::client
