/*
 * Turns the signals of the one AdNetwork, shared by all formats, into those of separate ad units.
 * The units match loads, ends and revenue by format, so that an interstitial's load is not taken
 * for a rewarded ad's. A full-screen unit loads again once its ad has ended, but only passes a
 * failed load on to its listeners. ApplovinAdsProvider::Initialize starts the network, then makes
 * the units and asks for their first ads.
 */
#include "client/ads/mediation/ApplovinAdsProvider.h"

#include "platform/services/Analytics.h"

namespace zovu::client {

using services::AdFormat;
using services::AdInfo;
using services::AdNetwork;

namespace {

// A template, because FullScreenAd and BannerAd each declare their own OnAdImpression. Negative
// revenue raises nothing, while zero still counts: -0.01 is dropped, but 0 goes out as an
// impression worth 0 USD.
template <class Unit>
void ReportRevenue(Unit& unit, AdFormat format, const AdInfo& ad) {
    if (ad.Revenue < 0) return;
    emit unit.OnAdImpression(
        {static_cast<float>(ad.Revenue), "USD", ad.NetworkName, ad.NetworkPlacement, ad.CreativeId, format});
}

class FullScreenUnit final : public FullScreenAd {
public:
    FullScreenUnit(AdFormat format, QString unitId) : format_(format), unitId_(std::move(unitId)) {
        Listen(&AdNetwork::Loaded, &FullScreenUnit::OnAdLoaded);
        Listen(&AdNetwork::LoadFailed, &FullScreenUnit::OnAdLoadFailed);
        Listen(&AdNetwork::Clicked, &FullScreenUnit::OnAdClicked);
        Listen(&AdNetwork::Hidden, &FullScreenUnit::HandleEnd);
        Listen(&AdNetwork::DisplayFailed, &FullScreenUnit::HandleEnd);
        connect(&network_, &AdNetwork::RevenuePaid, this, [this](AdFormat paid, const AdInfo& ad) {
            if (paid == format_) ReportRevenue(*this, paid, ad);
        });
        // This link has no format filter, so only the rewarded unit makes it; otherwise the
        // interstitial unit would raise OnAdCompleted as well.
        if (format == AdFormat::Rewarded)
            connect(&network_, &AdNetwork::RewardReceived, this, &FullScreenAd::OnAdCompleted);
    }

    void Load() override { network_.Load(format_, unitId_); }
    bool IsReady() const override { return network_.IsReady(format_, unitId_); }

    void Show() override {
        if (IsReady()) network_.Show(format_, unitId_);
    }

private:
    // The handler may itself be a signal, as OnAdLoaded is, since calling a signal raises it. With
    // the unit as context, the connection ends when the unit does.
    void Listen(void (AdNetwork::*signal)(AdFormat), void (FullScreenUnit::*handler)()) {
        connect(&network_, signal, this, [this, handler](AdFormat format) {
            if (format == format_) (this->*handler)();
        });
    }

    // Reached both when an ad is closed and when it failed to display. A rewarded unit announces
    // neither and just loads its next ad.
    void HandleEnd() {
        if (format_ == AdFormat::Interstitial) emit OnAdClosed();
        Load();
    }

    AdNetwork& network_ = AdNetwork::Instance();
    AdFormat format_;
    QString unitId_;
};

class BannerUnit final : public BannerAd {
public:
    explicit BannerUnit(AdUnitIds unitIds) : unitIds_(std::move(unitIds)) {
        connect(&network_, &AdNetwork::Loaded, this, [this](AdFormat format) {
            if (IsBanner(format)) emit OnBannerLoaded(format, network_.BannerSize(format, UnitId(format)));
        });
        connect(&network_, &AdNetwork::RevenuePaid, this, [this](AdFormat format, const AdInfo& ad) {
            if (IsBanner(format)) ReportRevenue(*this, format, ad);
        });
    }

    void ApplySettings(const AdSettings& settings) override {
        // Both flags are false in a default AdSettings, and then no banner is created or loaded.
        if (settings.ShowBanner) {
            Create(AdFormat::Banner,
                   {{"offset_pixels_y", "0"}, {"adaptive_banner", "false"}, {"ignore_safe_area", "true"}});
        }
        if (settings.ShowMediumRectangle) Create(AdFormat::Mrec, {});
    }

private:
    static bool IsBanner(AdFormat format) { return format == AdFormat::Banner || format == AdFormat::Mrec; }
    // Any format but Mrec gets the banner's id, so the signal handlers check IsBanner first;
    // without that, an interstitial's load would be announced as a banner's.
    QString UnitId(AdFormat format) const {
        return format == AdFormat::Mrec ? unitIds_.MediumRectangle : unitIds_.Banner;
    }

    void Create(AdFormat format, const std::map<QString, QString>& parameters) {
        network_.CreateBanner(format, UnitId(format), parameters);
        network_.Load(format, UnitId(format));
    }

    AdNetwork& network_ = AdNetwork::Instance();
    AdUnitIds unitIds_;
};

}  // namespace

void ApplovinAdsProvider::Initialize(const AdSettings& settings) {
    AdNetwork& network = AdNetwork::Instance();
    network.SetUserId(services::Analytics::Instance().DeviceId());
    // Connected before the start, so that a signal raised within Initialize is not missed.
    connect(&network, &AdNetwork::Initialized, this, [this] { initialized_ = true; });
    network.Initialize();

    // A unit connects to the network in its constructor, so it is already listening when its first
    // Load is asked for.
    interstitial_ = std::make_unique<FullScreenUnit>(AdFormat::Interstitial, unitIds_.Interstitial);
    interstitial_->Load();
    rewarded_ = std::make_unique<FullScreenUnit>(AdFormat::Rewarded, unitIds_.Rewarded);
    rewarded_->Load();
    banner_ = std::make_unique<BannerUnit>(unitIds_);
    banner_->ApplySettings(settings);
}

}  // namespace zovu::client
