/*
 * Boots the whole game against scripted HTTP answers, signs a player in, and photographs the
 * history, referral and help windows in their loaded, empty, loading and error states. SetUp()
 * lays down the routes and preferences before Boot(), since start-up and sign-in read them. Each
 * test then finds a window's controller, opens it, and drives its view directly or by taps, with a
 * screenshot after each state. The fake HTTP client is shared, so a route replaced halfway through
 * a test changes what the next request gets.
 */
#include <QQuickItem>

#include "client/reward/backend/AuthManager.h"
#include "client/reward/windows/NoticeWindows.h"
#include "client/reward/windows/RegisterWindowController.h"
#include "client/reward/windows/history/HistoryAdsWindowController.h"
#include "client/reward/windows/referrals/ReferralWindowController.h"
#include "client/shell/save/PrefsManager.h"
#include "platform/engine/scene/World.h"
#include "tests/client/support/GameTest.h"
#include "tests/support/services/FakeHttpClient.h"

namespace zovu::client::reward::windows {
namespace {

using namespace engine;

class ReferralWindowsScreens : public GameTest {
protected:
    void SetUp() override {
        http_.Route("/api/user/balance", 200, R"({"crystals":1234.5})");
        http_.Route("/api/auth/google-login", 200, R"({"token":"session"})");
        // The totals agree with the days: 14 + 9 + 3 = 26 ads and 42.5 + 27.25 + 0.4 = 70.15
        // crystals. Change them together, or the screenshot shows a sum that does not match its
        // rows.
        http_.Route("/api/ads/history/user", 200, R"({"days":[
            {"date":"2025-03-07","adsCount":14,"crystalsCount":42.5},
            {"date":"2025-03-06","adsCount":9,"crystalsCount":27.25},
            {"date":"2025-03-05","adsCount":3,"crystalsCount":0.4}],
            "totalAdsCount":26,"totalCrystalsCount":70.15})");
        http_.Route("/api/ads/history/referrals", 200,
                    R"({"days":[{"date":"2025-03-07","adsCount":31,"crystalsCount":0.05}],
                        "totalAdsCount":31,"totalCrystalsCount":0.05})");
        // Two nicknames carry markup tags, so the shot shows how the window treats text that a
        // player typed.
        http_.Route("/api/referral/data/user", 200, R"({"totalReferrals":3,"totalEarnings":18.75,
            "referrerNickname":"<b>mira</b>_plays","referralCode":"K7Q2XW","referralLink":"",
            "referrals":[{"nickname":"alex"},{"nickname":"<color=red>not red</color>"},{"nickname":"sam_plays"}]})");
        // Both preferences must be in place before Boot(). The second marks the registration
        // advice as already shown, which keeps that window from opening over the screenshots after
        // the sign-in.
        PrefsManager::SetInt(AuthManager::kHasLoggedInKey, 1);
        PrefsManager::SetInt(RegisterAdviceWindowController::kShownKey, 1);
        Boot();
        AuthManager::Instance()->AuthGoogleAsync("token");
        Advance(1);
    }

    template <class Controller>
    static Controller& Find() {
        // The result is dereferenced unchecked, so call this only after Boot() has made the
        // windows. Inactive objects are included because a window that is not open is inactive.
        return *FindComponent<Controller>(Inactive::Include);
    }

    /// Each error text of a window, one screen each.
    template <class View>
    void ScreenEachError(View& view, const QString& name) {
        const ErrorType errors[] = {ErrorType::InvalidData, ErrorType::InvalidToken,        ErrorType::AccessDenied,
                                    ErrorType::NotFound,    ErrorType::InternalServerError, ErrorType::Unknown};
        for (const ErrorType error : errors) {
            // The history view takes the tab as well as the error. The test must be made at
            // compile time, because the branch that does not fit View would not compile for it.
            if constexpr (std::is_same_v<View, HistoryAdsWindowView>) {
                view.ShowError(view.GetCurrentTab(), error);
            } else {
                view.ShowError(error);
            }
            // The enum's number is part of the picture's name, so renumbering ErrorType renames
            // the screenshots.
            Screenshot(name + "-error-" + QString::number(static_cast<int>(error)));
        }
    }

    services::FakeHttpClient& http_ = services::FakeHttpClient::Instance();
};

TEST_F(ReferralWindowsScreens, HistoryTabsAndErrors) {
    Screenshot("rewards-menu-with-referrals-and-history");
    auto& history = Find<HistoryAdsWindowController>();
    history.ShowAsync();
    Screenshot("rewards-history-own");
    history.view()->SwitchTab(HistoryTabType::Referrals);
    Screenshot("rewards-history-referrals");
    // The own history turns empty before the retries. The second retry comes after the switch to
    // the User tab, so that this tab is the one asked for again.
    http_.Route("/api/ads/history/user", 200, R"({"days":[]})");
    history.view()->ClickRetry();
    history.view()->SwitchTab(HistoryTabType::User);
    history.view()->ClickRetry();
    Screenshot("rewards-history-empty");
    history.view()->ShowLoading(HistoryTabType::User);
    Screenshot("rewards-history-loading");
    ScreenEachError(*history.view(), "rewards-history");
}

TEST_F(ReferralWindowsScreens, ReferralsAndErrors) {
    auto& referrals = Find<ReferralWindowController>();
    referrals.ShowAsync();
    Screenshot("rewards-referrals");
    Tap("ReferralWindowView/codeCopyButton");
    Screenshot("rewards-referrals-copied");
    // A hash as long as the analytics service's, beside the store link.
    referrals.view()->SetDeviceIdHash("81f2029b888cfeda263c5d0e4b7a19f3c2d6e8a0b4f1973e5c8d2a6b0e4f7c19");
    Screenshot("rewards-referrals-long-hash");
    ScreenEachError(*referrals.view(), "rewards-referrals");
}

TEST_F(ReferralWindowsScreens, HelpWithLinks) {
    Find<HelpWindowController>().ShowAsync();
    Screenshot("rewards-help-links");
    QQuickItem& scroll = Item("HelpWindowView/helpScroll");
    // The last scroll position is the content's height less the visible height: content of 900 in
    // a view of 600 ends at 300.
    scroll.setProperty("contentY", scroll.property("contentHeight").toDouble() - scroll.height());
    Screenshot("rewards-help-links-end");
}

}  // namespace
}  // namespace zovu::client::reward::windows
