#pragma once

#include "client/reward/windows/BaseWindowController.h"
#include "client/reward/windows/referrals/ReferralWindowView.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client::reward::windows {

/// Asks for the referral data at every opening and shows it; an answer that comes after its request was replaced,
/// or after the window closed, is dropped.
class ReferralWindowController : public WindowController<ReferralWindowView> {
    Q_OBJECT

public:
    struct Settings {
        QString storePageUrl;
        ZOVU_RECORD(Settings, storePageUrl)
    };

    ReferralWindowController() = default;
    explicit ReferralWindowController(const Settings& settings) : storePageUrl(settings.storePageUrl) {}

    /// The store page of this game that carries the code to the new install, with both values encoded.
    QString GenerateReferralLink(const QString& referralCode) const;

    /// The store's app-details page up to the package id.
    QString storePageUrl = "https://play.google.com/store/apps/details?id=";

private:
    void OnCreate() override;
    void PrepareOpening() override;
    engine::Task<> RequestDeviceIdHash();
    void RequestReferrals();
    void HandleAnswer(const RequestResult& result);

    QString deviceIdHash_;
    /// Raised by every request and every close, so that only the latest request's answer counts.
    int request_ = 0;
};

}  // namespace zovu::client::reward::windows
