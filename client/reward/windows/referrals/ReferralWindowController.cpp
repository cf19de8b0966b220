/*
 * Fetches the referral data and the device id hash and hands both to the view. Opening and retry
 * meet in RequestReferrals, which numbers each request; an answer whose number is still current
 * goes to HandleAnswer, which ends in content or in an error. The hash travels apart from this: it
 * is asked for once at creation, kept in deviceIdHash_, and shown whenever it arrives.
 */
#include "client/reward/windows/referrals/ReferralWindowController.h"

#include <QUrl>

#include "client/reward/backend/Providers.h"
#include "client/reward/backend/RewardBackendSettings.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/storage/Json.h"
#include "platform/services/Analytics.h"

namespace zovu::client::reward::windows {

using namespace engine;

namespace {

// Encoding keeps a value inside its own query parameter: "a&b" becomes "a%26b", so the "&" can't
// start another one. The result is plain ASCII, so the Latin-1 conversion loses nothing.
QString QueryValue(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

}  // namespace

QString ReferralWindowController::GenerateReferralLink(const QString& referralCode) const {
    return storePageUrl + QueryValue(GameVersion::Current().PackageId) + "&referrer=" + QueryValue(referralCode);
}

void ReferralWindowController::OnCreate() {
    WindowController::OnCreate();
    if (!view()) return Log::Error("[ReferralWindowController] View is missing");
    connect(view(), &ReferralWindowView::OnRetry, this, &ReferralWindowController::RequestReferrals);
    connect(view(), &BaseWindowView::OnWindowClosed, this, [this] { ++request_; });
    RequestDeviceIdHash();
}

Task<> ReferralWindowController::RequestDeviceIdHash() {
    services::Analytics* analytics = App().Find<services::Analytics>();
    if (!analytics) co_return;
    deviceIdHash_ = co_await analytics->RequestDeviceIdHash();
    // An open window shows it at once rather than at the next opening.
    if (view() && view()->Object().IsActive()) view()->SetDeviceIdHash(deviceIdHash_);
}

void ReferralWindowController::PrepareOpening() {
    view()->SetDeviceIdHash(deviceIdHash_);
    // Must come before the request: without a provider the failure is answered within the call,
    // and loading set afterwards would cover the error.
    view()->ShowLoading();
    RequestReferrals();
}

void ReferralWindowController::RequestReferrals() {
    const int request = ++request_;
    ReferralsProvider* provider = ReferralsProvider::Instance();
    if (!provider) return HandleAnswer({.State = RequestState::Failed});
    // The pointer turns null when the controller is destroyed, so a late answer finds nothing to
    // call.
    const QPointer<ReferralWindowController> self = this;
    provider->RequestReferrals([self, request](const RequestResult& result) {
        if (self && self->view() && self->request_ == request) self->HandleAnswer(result);
    });
}

void ReferralWindowController::HandleAnswer(const RequestResult& result) {
    // Not an answer yet, so the view keeps its loading state.
    if (result.State == RequestState::Pending) return;
    if (result.State == RequestState::Failed) {
        Log::Error("[ReferralWindowController] Failed to get referral data: {}", result.Message());
        if (result.Error && result.Error->Code == ErrorType::InvalidToken) {
            Log::Error("[ReferralWindowController] User is not authenticated or session expired");
        }
        return view()->ShowError(ErrorOf(result));
    }
    QString failure;
    std::optional<ReferralData> data = TryFromJson<ReferralData>(result.Response, &failure);
    if (!data) {
        Log::Error("[ReferralWindowController] Failed to parse referral data: {}", failure);
        return view()->ShowError(ErrorType::InvalidData);
    }
    // A link in the answer is kept; one is built from the code otherwise. With neither, the link
    // stays empty.
    if (data->referralLink.isEmpty() && !data->referralCode.isEmpty()) {
        data->referralLink = GenerateReferralLink(data->referralCode);
    }
    // The fields are filled before the state changes, so the content doesn't appear with the
    // values of an earlier opening.
    view()->UpdateReferralData(*data);
    view()->HideLoading();
}

}  // namespace zovu::client::reward::windows

#include "moc_ReferralWindowController.cpp"
