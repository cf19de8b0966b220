#pragma once

#include <memory>

#include "platform/services/AdNetwork.h"

namespace zovu::client {

struct AdSettings {
    bool ShowBanner = false;
    bool ShowMediumRectangle = false;
};

/// One paid impression.
struct AdRevenuePayload {
    float Revenue = 0;
    QString Currency;
    QString AdNetwork;
    QString AdPlacementId;
    QString AdUnitName;  // The creative's identifier.
    services::AdFormat AdType = services::AdFormat::Interstitial;
};

/// A full-screen ad unit, interstitial or rewarded. It asks for its next ad as soon as one has gone.
class FullScreenAd : public QObject {
    Q_OBJECT

public:
    virtual void Load() = 0;
    /// Does nothing unless an ad is ready.
    virtual void Show() = 0;
    virtual bool IsReady() const = 0;

signals:
    void OnAdLoaded();
    void OnAdLoadFailed();
    void OnAdImpression(const zovu::client::AdRevenuePayload& payload);
    void OnAdClicked();
    /// Interstitials only. An ad that failed to display counts as closed.
    void OnAdClosed();
    /// Rewarded ads only: the reward was earned, perhaps before the ad is closed.
    void OnAdCompleted();
};

class BannerAd : public QObject {
    Q_OBJECT

public:
    virtual void ApplySettings(const AdSettings& settings) = 0;

signals:
    void OnBannerLoaded(zovu::services::AdFormat format, QSizeF size);
    void OnAdImpression(const zovu::client::AdRevenuePayload& payload);
};

/// Hides a mediation service behind three ad units, which exist from Initialize on.
class BaseAdsProvider : public QObject {
public:
    virtual void Initialize(const AdSettings& settings) = 0;

    /// Whether the service has reported that it is ready.
    bool Initialized() const { return initialized_; }

    FullScreenAd& Interstitial() const { return *interstitial_; }
    FullScreenAd& Rewarded() const { return *rewarded_; }
    BannerAd& Banner() const { return *banner_; }

protected:
    std::unique_ptr<FullScreenAd> interstitial_;
    std::unique_ptr<FullScreenAd> rewarded_;
    std::unique_ptr<BannerAd> banner_;
    bool initialized_ = false;
};

}  // namespace zovu::client
