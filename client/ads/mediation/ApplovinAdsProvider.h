#pragma once

#include "client/ads/mediation/BaseAdsProvider.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

struct AdUnitIds {
    QString Interstitial;
    QString Rewarded;
    QString Banner;
    QString MediumRectangle;
    ZOVU_RECORD(AdUnitIds, Interstitial, Rewarded, Banner, MediumRectangle)
};

/// The ad units on top of the application's AdNetwork.
class ApplovinAdsProvider final : public BaseAdsProvider {
public:
    explicit ApplovinAdsProvider(AdUnitIds unitIds) : unitIds_(std::move(unitIds)) {}

    /// Asks for the first ads at once, before the network is ready.
    void Initialize(const AdSettings& settings) override;

private:
    AdUnitIds unitIds_;
};

}  // namespace zovu::client
