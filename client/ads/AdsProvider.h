#pragma once

#include <QObject>

namespace zovu::client {

class BaseAdsProvider;

/// The game's source of full-screen ads.
class AdsProvider : public QObject {
    Q_OBJECT

public:
    virtual void Initialize() = 0;
    virtual void Uninitialize() = 0;

    /// Null before Initialize.
    virtual BaseAdsProvider* Mediation() const = 0;
    bool Initialized() const;

    virtual bool IsReadyInterstitial() const = 0;
    virtual bool IsReadyRewarded() const = 0;
    virtual void LoadInterstitialAd() = 0;
    virtual void LoadRewardedAd() = 0;

    /// These do nothing, and raise nothing, unless such an ad is ready.
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewarded() = 0;

signals:
    /// Raised within Initialize: the ad units exist, though the service is not ready yet.
    void OnBaseAdsProviderInitialized();
    void OnRewardedAdLoaded();
    void OnRewardedAdLoadFailed();
    void OnRewardedAdCompleted(bool success);
    void OnInterstitialAdLoaded();
    void OnInterstitialAdLoadFailed();
    void OnInterstitialAdClosed();
};

}  // namespace zovu::client
