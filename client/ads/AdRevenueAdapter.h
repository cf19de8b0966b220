#pragma once

#include <QObject>

#include "client/ads/AdRevenueTracker.h"
#include "client/ads/mediation/BaseAdsProvider.h"

namespace zovu::client {

class AdRevenueTracker;
class Ads;

/// Passes every paid impression and click of the mediation's interstitial and rewarded units to the tracker.
/// Banners are not listened to.
class AdRevenueAdapter : public QObject {
    Q_OBJECT

public:
    /// Hooks up at once when the ad units exist, or as soon as they do.
    AdRevenueAdapter(Ads& ads, AdRevenueTracker& tracker);

    static AdRevenueTracker::AdRevenuePayload ToReport(const AdRevenuePayload& payload);

private:
    void HookUp(BaseAdsProvider& mediation);

    AdRevenueTracker& tracker_;
    BaseAdsProvider* adsProvider_ = nullptr;
};

}  // namespace zovu::client
