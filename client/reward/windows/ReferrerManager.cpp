/*
 * Turns the text of a deferred deep link into the install's referral code, then offers the
 * sign-in. The first launch goes from OnCreate through RequestDeepLink and Handle to OfferSignIn.
 * Later launches only copy the stored code into the services' referrer channel, from which the
 * other reward windows read it. Preferences carry both the code and the mark that the link was
 * asked for.
 */
#include "client/reward/windows/ReferrerManager.h"

#include "client/reward/backend/AdsRewardServices.h"
#include "client/reward/backend/AdsRewardSettings.h"
#include "client/reward/windows/AuthGoogleWindowController.h"
#include "client/shell/analytics/AnalyticsManager.h"
#include "client/shell/promo/PromoController.h"
#include "client/shell/promo/UIThanksForInstalling.h"
#include "client/shell/save/PrefsManager.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/World.h"
#include "platform/services/Analytics.h"

namespace zovu::client::reward::windows {

using namespace engine;

namespace {

/// The menu's first moments belong to the promo video and the welcome gift.
bool FirstMomentsAreOver() {
    // A missing promo or gift component counts as finished, so a menu without them does not hold
    // the sign-in back.
    const auto* promo = FindComponent<PromoController>();
    const auto* gift = FindComponent<UIThanksForInstalling>();
    return (!promo || !promo->IsPending()) && (!gift || (!gift->IsOpen() && !gift->IsDue()));
}

}  // namespace

// "abc123" passes, while "source=abc" and an empty text do not.
bool ReferrerManager::IsValidCode(const QString& code) {
    return !code.isEmpty() && !code.contains('&') && !code.contains('=') && !code.contains('-');
}

void ReferrerManager::OnCreate() {
    // The key's presence is what counts, not its value. It is saved without waiting for the link's
    // answer, so a launch that ends early does not ask again.
    if (!PrefsManager::HasKey(kReferralRequestedKey)) {
        RequestDeepLink();
        PrefsManager::SetInt(kReferralRequestedKey, 1);
        PrefsManager::Save();
        return;
    }
    if (AdsRewardServices* services = App().Find<AdsRewardServices>()) {
        services->ReferrerChannel().Referral = PrefsManager::GetString(kReferralCodeKey, "");
    }
}

Task<> ReferrerManager::RequestDeepLink() {
    const services::DeferredDeepLink link = co_await services::Analytics::Instance().RequestDeferredDeepLink();
    if (link.Error) {
        Log::Error("[ReferrerManager:Deeplink] {} - {}", *link.Error, link.Text);
    } else {
        Log::Info("[ReferrerManager:Deeplink] {}", link.Text);
    }
    // An error is only logged; the sign-in is offered on either path.
    Handle(link.Text);
}

void ReferrerManager::Handle(const QString& code) {
    if (!IsValidCode(code)) {
        if (!code.isEmpty()) Log::Info("[ReferrerManager] Invalid referral code");
        OfferSignIn();
        return;
    }
    if (AdsRewardServices* services = App().Find<AdsRewardServices>()) services->ReferrerChannel().Referral = code;
    PrefsManager::SetString(kReferralCodeKey, code);
    PrefsManager::Save();
    OfferSignIn();
    Log::Info("[ReferrerManager] Referal install");
}

Task<> ReferrerManager::OfferSignIn() {
    AnalyticsManager::ReportEvent("auth_show");
    co_await Wait::Frames(3);
    // The window waits for the promo and the gift, or it would open under them.
    co_await Wait::Until(FirstMomentsAreOver);
    // The search includes inactive objects, since a window may be inactive until it is shown.
    auto* signIn = FindComponent<AuthGoogleWindowController>(Inactive::Include);
    if (!signIn) {
        AnalyticsManager::ReportEvent("auth_error");
        co_return Log::Error("[ReferrerManager] AuthGoogleWindowController is not assigned!");
    }
    signIn->ShowAsync();
    AnalyticsManager::ReportEvent("auth_show_google");
}

}  // namespace zovu::client::reward::windows

#include "moc_ReferrerManager.cpp"
