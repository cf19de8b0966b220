/*
 * Plays the ad network on the device itself, with loads that succeed after a short delay. Its
 * state goes by format and ignores the unit ids: `ready_` holds what is loaded, `emptyBanners_`
 * the banners that wait for a load, and `showing_` tells that a full-screen ad is up. Signals
 * caused by a call are put off with After, so that they come once the call has returned.
 */
#include "platform/services/local/LocalAdNetwork.h"

#include "platform/engine/async/Wait.h"
#include "platform/services/local/AdOverlay.h"
#include "platform/services/local/DeviceBanner.h"
#include "platform/services/local/DeviceView.h"

namespace zovu::services {

using namespace engine;

namespace {

constexpr float kLoadSeconds = 0.5f;

}  // namespace

void LocalAdNetwork::Initialize() {
    After(this, 0, [this] { emit Initialized(); });
}

void LocalAdNetwork::Load(AdFormat format, const QString&) {
    After(this, kLoadSeconds, [this, format] {
        ready_.insert(format);
        emit Loaded(format);
        // Erasing the mark makes the strip appear once; later loads of the format add no second
        // one.
        if (emptyBanners_.erase(format) > 0) ShowBanner(format);
    });
}

void LocalAdNetwork::Show(AdFormat format, const QString&) {
    // A load is good for one show: erase uses it up, and the format must be loaded again before
    // the next.
    if (ready_.erase(format) == 0 || showing_) {
        After(this, 0, [this, format] { emit DisplayFailed(format); });
    } else {
        ShowOverlay(format);
    }
}

void LocalAdNetwork::CreateBanner(AdFormat format, const QString&, const std::map<QString, QString>&) {
    // Only a mark; the strip appears when the next load of this format ends.
    emptyBanners_.insert(format);
}

QSizeF LocalAdNetwork::BannerSize(AdFormat format, const QString&) const {
    return format == AdFormat::Mrec ? QSizeF(450, 375) : QSizeF(640, 100);
}

Task<> LocalAdNetwork::ShowOverlay(AdFormat format) {
    showing_ = true;
    auto& overlay = ShowDeviceView<AdOverlay>();
    overlay.SetIsRewarded(format == AdFormat::Rewarded);
    connect(&overlay, &AdOverlay::OnClicked, this, [this, format] { emit Clicked(format); });
    After(this, 0, [this, format] { emit RevenuePaid(format, ad_); });

    co_await Wait::Signal(&overlay, &AdOverlay::OnClosed);
    // The reward comes with the close, so that the player sees what it brings.
    const bool earned = overlay.IsRewarded() && overlay.SecondsLeft() == 0;
    overlay.Object().Destroy();
    // Cleared before the signals, so that a handler of Hidden can show the next loaded ad at once.
    showing_ = false;
    if (earned) emit RewardReceived();
    emit Hidden(format);
}

void LocalAdNetwork::ShowBanner(AdFormat format) {
    auto& banner = ShowDeviceView<DeviceBanner>();
    banner.SetTitle(Term("Device.Ad.Title"));
    banner.SetText(Term("Device.Ad.Text"));
    banner.SetIcon("ad");
    banner.SetSize(BannerSize(format, {}));
    banner.SetAtBottom(true);
    // Needs no After, since ShowBanner runs from the delayed part of Load.
    emit RevenuePaid(format, ad_);
}

}  // namespace zovu::services
