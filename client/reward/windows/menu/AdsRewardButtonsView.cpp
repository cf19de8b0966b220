/*
 * Chooses which reward buttons the menu shows and opens the window behind the one tapped. The
 * start looks up the window controllers and lists the buttons that have one. Each enabling then
 * shows the login button, the extra buttons or neither, by the sign-in state, and a sign-in while
 * the view is enabled switches to the extra buttons. A tap arrives as a button name, which leads
 * to a controller and its ShowAsync.
 */
#include "client/reward/windows/menu/AdsRewardButtonsView.h"

#include "client/reward/backend/AdsRewardServices.h"
#include "client/reward/backend/AuthManager.h"
#include "client/reward/backend/CrystalBalanceSO.h"
#include "client/reward/windows/AuthGoogleWindowController.h"
#include "client/reward/windows/NoticeWindows.h"
#include "client/reward/windows/history/HistoryAdsWindowController.h"
#include "client/reward/windows/leaderboards/LeaderboardsWindowController.h"
#include "client/reward/windows/referrals/ReferralWindowController.h"
#include "client/reward/windows/roulette/RouletteWindowController.h"
#include "client/reward/windows/withdrawal/WithdrawalWindowController.h"
#include "platform/engine/scene/World.h"

namespace zovu::client::reward::windows {

using namespace engine;

void AdsRewardButtonsView::OnStart() {
    // Inactive objects are searched too, so a window that is not active at the start still gets
    // its button.
    login_ = FindComponent<AuthGoogleWindowController>(Inactive::Include);
    help_ = FindComponent<HelpWindowController>(Inactive::Include);
    referral_ = FindComponent<ReferralWindowController>(Inactive::Include);
    history_ = FindComponent<HistoryAdsWindowController>(Inactive::Include);
    roulette_ = FindComponent<RouletteWindowController>(Inactive::Include);
    withdrawal_ = FindComponent<WithdrawalWindowController>(Inactive::Include);
    leaderboards_ = FindComponent<LeaderboardsWindowController>(Inactive::Include);
    QStringList extra;
    if (referral_) extra << "referral";
    if (history_) extra << "history";
    // The roulette pays out the crystals that a hidden balance keeps aside; with the balance shown it has none.
    const AdsRewardServices* services = App().Find<AdsRewardServices>();
    // The balance is asked only here, so hiding or showing it later does not change the list.
    if (roulette_ && services && services->Balance().IsBalanceHidden()) extra << "roulette";
    if (withdrawal_) extra << "withdrawal";
    if (help_) extra << "help";
    if (leaderboards_) extra << "leaderboards";
    SetExtraButtons(extra);
}

void AdsRewardButtonsView::OnEnable() {
    // Both are cleared first, so a player who has never signed in, or a game without an
    // AuthManager, gets neither.
    SetIsExtraShown(false);
    SetIsLoginShown(false);
    AuthManager* auth = AuthManager::Instance();
    if (!auth) return;
    // The connection is kept so that OnDisable can drop it; otherwise each enabling would add one
    // more.
    authSuccess_ = connect(auth, &AuthManager::OnAuthSuccess, this, &AdsRewardButtonsView::ShowSignedIn);
    if (auth->IsAuthenticated()) return ShowSignedIn();
    if (AuthManager::HasLoggedInBefore()) SetIsLoginShown(true);
}

void AdsRewardButtonsView::OnDisable() {
    // When OnEnable returned before connecting, there is nothing to drop and Qt's disconnect just
    // returns false.
    disconnect(authSuccess_);
}

void AdsRewardButtonsView::ShowSignedIn() {
    SetIsExtraShown(true);
    SetIsLoginShown(false);
}

// The names must match those that OnStart lists and QML sends. An unknown name gives null, as does
// a window that was not found or has since been destroyed, and Click then does nothing.
BaseWindowController* AdsRewardButtonsView::ControllerOf(const QString& button) const {
    if (button == "login") return login_;
    if (button == "help") return help_;
    if (button == "referral") return referral_;
    if (button == "history") return history_;
    if (button == "roulette") return roulette_;
    if (button == "withdrawal") return withdrawal_;
    if (button == "leaderboards") return leaderboards_;
    return nullptr;
}

void AdsRewardButtonsView::Click(const QString& button) {
    if (BaseWindowController* controller = ControllerOf(button)) controller->ShowAsync();
}

}  // namespace zovu::client::reward::windows

#include "moc_AdsRewardButtonsView.cpp"
