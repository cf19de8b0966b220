/*
 * Keeps the menu's battle pass button in step with the season and opens the pass by itself when
 * rewards wait. The manager's update and claim signals run Refresh, which copies the state into
 * the view's properties. OnStart and the menu's visibility signal lead to OnMenuEnabled, which may
 * start the OpenWhenFree coroutine. That one waits its turn behind other windows, checks the state
 * again and shows the pass.
 */
#include "client/shop/battlepass/UIButtonBattlePass.h"

#include "client/shell/windows/MenuManager.h"
#include "client/shop/battlepass/BattlePassManager.h"
#include "client/shop/battlepass/UIBattlePass.h"
#include "client/shop/daily/UIDailyButton.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/scene/World.h"

namespace zovu::client {

using namespace engine;

namespace {

BattlePassManager* Manager() {
    return &BattlePassManager::Instance();
}

}  // namespace

UIButtonBattlePass::UIButtonBattlePass(Settings settings) : settings_(settings) {
    // A negative setting becomes 0, which LayoutGroupPadding takes as no marks.
    SetTickCount(std::max(0, settings_.tickCount));
}

void UIButtonBattlePass::OnCreate() {
    if (auto* manager = Manager()) {
        connect(manager, &BattlePassManager::OnBattlePassUpdated, this, &UIButtonBattlePass::Refresh);
        connect(manager, &BattlePassManager::OnBattlePassRewardClaimed, this, &UIButtonBattlePass::Refresh);
    }
    connect(&MenuEvents::Instance(), &MenuEvents::OnMenuVisibilityChanged, this,
            &UIButtonBattlePass::OnMenuVisibilityChanged);
}

void UIButtonBattlePass::OnStart() {
    Refresh();
    OnMenuEnabled();
}

void UIButtonBattlePass::Refresh() {
    const auto* manager = Manager();
    SetHasUnclaimedRewards(manager && manager->HasUnclaimedRewards());
    SetShowsSeasonInfo(manager && !manager->HasEnded());
    if (!manager) return;
    const bool isMax = manager->CurrentLevel() >= manager->LevelCount();
    SetSeasonName(manager->BattlePassName());
    SetIsMaxLevel(isMax);
    SetLevelText(isMax ? Term::Rich("<size=60%>MAX") : Term::Literal(QString::number(manager->CurrentLevel())));
    // Both progress values must be set before the text, which reads them back. At the last level
    // both are LevelXP, so the bar stands full: with an LevelXP of 150 it is 150 of 150.
    SetMaxLevelProgress(manager->LevelXP());
    SetLevelProgress(isMax ? manager->LevelXP() : manager->CurrentLevelXP());
    SetLevelProgressText(isMax ? Term()
                               : Term::Rich(QString("%1<#557190>/%2").arg(LevelProgress()).arg(MaxLevelProgress())));
}

int UIButtonBattlePass::LayoutGroupPadding(double containerWidth, double tickWidth) const {
    // Without marks the division below would be by zero. With 5 marks of 4 units in a row of 300,
    // a share is 60 and the padding 30 - 2 = 28.
    if (TickCount() <= 0) return 0;
    return static_cast<int>(containerWidth / TickCount() * 0.5 - tickWidth * 0.5);
}

void UIButtonBattlePass::OnMenuVisibilityChanged(bool visible) {
    if (visible) OnMenuEnabled();
}

// Runs from OnStart and again when the menu shows, so the running check below keeps it to one wait
// at a time.
void UIButtonBattlePass::OnMenuEnabled() {
    const auto* manager = Manager();
    // The opener ends with the menu's deactivation, at every match start: it is then no longer running, and the menu's
    // return starts it anew.
    if (opener_.IsRunning() || !settings_.showIfHasUnclaimedRewards || !manager || manager->HasEnded()) return;
    if (!manager->HasUnclaimedRewards()) return;
    opener_ = OpenWhenFree();
}

Routine UIButtonBattlePass::OpenWhenFree() {
    // After whatever opens first: the first run's promo and gift, then the calendar.
    co_await Wait::Seconds(1.0f);
    co_await Wait::Until([] {
        const auto* calendar = FindComponent<UIDailyButton>(Inactive::Include);
        return !UIDailyButton::IsAnyWindowOpen() && (!calendar || !calendar->IsAboutToOpen()) &&
               !UIDailyButton::IsFirstRunWindowPending();
    });
    // Claimed meanwhile, or ended: nothing waits any more.
    const auto* manager = Manager();
    if (manager && !manager->HasEnded() && manager->HasUnclaimedRewards()) OpenBattlePass();
}

void UIButtonBattlePass::OpenBattlePass() const {
    if (auto* pass = FindComponent<UIBattlePass>(Inactive::Include)) pass->SetShown(true);
}

}  // namespace zovu::client

#include "moc_UIButtonBattlePass.cpp"
