/*
 * Carries impressions and clicks from the mediation's ad units to the tracker, converting each
 * payload to the tracker's own record. The constructor hooks up at once or waits for the
 * controller's initialization signal, and adsProvider_ marks that it has been done. The tracker is
 * held by reference and must outlive the adapter.
 */
#include "client/ads/AdRevenueAdapter.h"

#include "client/ads/Ads.h"
#include "client/ads/AdsController.h"
#include "client/ads/AdsProvider.h"
#include "platform/engine/storage/Json.h"

namespace zovu::client {

namespace {

// SendRevenuePayload compares against these exact strings and drops all but the first two, so both
// places must change together.
const char* FormatName(services::AdFormat format) {
    switch (format) {
        case services::AdFormat::Interstitial: return "Interstitial";
        case services::AdFormat::Rewarded: return "Rewarded";
        case services::AdFormat::Banner: return "Banner";
        case services::AdFormat::Mrec: return "Mrec";
    }
    return "";
}

}  // namespace

AdRevenueAdapter::AdRevenueAdapter(Ads& ads, AdRevenueTracker& tracker) : tracker_(tracker) {
    AdsController& controller = ads.Controller();
    if (controller.Provider() && controller.Provider()->Mediation()) {
        HookUp(*controller.Provider()->Mediation());
    } else {
        connect(&controller, &AdsController::OnBaseAdsProviderInitialized, this, [this, &controller] {
            // Should the signal come again, the adsProvider_ check prevents a second set of
            // connections, which would report each impression twice.
            if (!adsProvider_ && controller.Provider() && controller.Provider()->Mediation())
                HookUp(*controller.Provider()->Mediation());
        });
    }
}

// AppMetricaId and IsMacros keep their defaults here; the tracker fills them in just before
// sending.
AdRevenueTracker::AdRevenuePayload AdRevenueAdapter::ToReport(const AdRevenuePayload& payload) {
    AdRevenueTracker::AdRevenuePayload report;
    report.AdNetwork = payload.AdNetwork;
    report.AdPlacementId = payload.AdPlacementId;
    report.AdUnitName = payload.AdUnitName;
    report.Currency = payload.Currency;
    report.Revenue = payload.Revenue;
    report.AdType = FormatName(payload.AdType);
    return report;
}

void AdRevenueAdapter::HookUp(BaseAdsProvider& mediation) {
    adsProvider_ = &mediation;
    const auto report = [this](const AdRevenuePayload& payload) { tracker_.SendRevenuePayload(ToReport(payload)); };
    connect(&mediation.Rewarded(), &FullScreenAd::OnAdImpression, this, report);
    connect(&mediation.Interstitial(), &FullScreenAd::OnAdImpression, this, report);
    connect(&mediation.Rewarded(), &FullScreenAd::OnAdClicked, this, [this] { tracker_.SendClick({"R", 1}); });
    connect(&mediation.Interstitial(), &FullScreenAd::OnAdClicked, this, [this] { tracker_.SendClick({"I", 1}); });
}

}  // namespace zovu::client

#include "moc_AdRevenueAdapter.cpp"
