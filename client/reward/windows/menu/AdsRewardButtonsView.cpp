#include "client/reward/windows/menu/AdsRewardButtonsView.h"

#include "client/reward/backend/AuthManager.h"
#include "client/reward/windows/AuthGoogleWindowController.h"
#include "client/reward/windows/NoticeWindows.h"
#include "client/reward/windows/withdrawal/WithdrawalWindowController.h"
#include "platform/engine/scene/World.h"

namespace zovu::client::reward::windows {

using namespace engine;

void AdsRewardButtonsView::OnStart() {
    login_ = FindComponent<AuthGoogleWindowController>(Inactive::Include);
    help_ = FindComponent<HelpWindowController>(Inactive::Include);
    withdrawal_ = FindComponent<WithdrawalWindowController>(Inactive::Include);
    // Referrals, history and leaderboards join the column with their windows.
    QStringList extra;
    if (withdrawal_) extra << "withdrawal";
    if (help_) extra << "help";
    SetExtraButtons(extra);
}

void AdsRewardButtonsView::OnEnable() {
    SetIsExtraShown(false);
    SetIsLoginShown(false);
    AuthManager* auth = AuthManager::Instance();
    if (!auth) return;
    authSuccess_ = connect(auth, &AuthManager::OnAuthSuccess, this, &AdsRewardButtonsView::ShowSignedIn);
    if (auth->IsAuthenticated()) return ShowSignedIn();
    if (AuthManager::HasLoggedInBefore()) SetIsLoginShown(true);
}

void AdsRewardButtonsView::OnDisable() {
    disconnect(authSuccess_);
}

void AdsRewardButtonsView::ShowSignedIn() {
    SetIsExtraShown(true);
    SetIsLoginShown(false);
}

BaseWindowController* AdsRewardButtonsView::ControllerOf(const QString& button) const {
    if (button == "login") return login_;
    if (button == "help") return help_;
    return nullptr;
}

void AdsRewardButtonsView::Click(const QString& button) {
    // The withdrawal window loads itself as it opens.
    if (button == "withdrawal" && withdrawal_) return void(withdrawal_->ShowAsync());
    if (BaseWindowController* controller = ControllerOf(button)) controller->ShowAsync();
}

}  // namespace zovu::client::reward::windows

#include "moc_AdsRewardButtonsView.cpp"
