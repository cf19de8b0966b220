/*
 * Shows whether today's reward waits and opens the calendar by itself when it is due. OnStart and
 * later menu showings call OpenByItselfIfDue, which starts the OpenWhenFree coroutine if a reward
 * is available. The static window checks and the opener's running state also let other code queue
 * behind the calendar.
 */
#include "client/shop/daily/UIDailyButton.h"

#include "client/session/connect/UIConnect.h"
#include "client/shell/audio/AudioSystem.h"
#include "client/shell/promo/PromoController.h"
#include "client/shell/promo/UIThanksForInstalling.h"
#include "client/shell/windows/MenuManager.h"
#include "client/shop/daily/DailyBonusManager.h"
#include "client/shop/daily/UIDailyModal.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/input/DeviceInput.h"

namespace zovu::client {

using namespace engine;

void UIDailyButton::OnCreate() {
    if (auto* manager = DailyBonusManager::Instance()) {
        connect(manager, &DailyBonusManager::OnDailyBonusUpdated, this, &UIDailyButton::Refresh);
    }
    connect(&MenuEvents::Instance(), &MenuEvents::OnMenuVisibilityChanged, this, [this](bool visible) {
        // The signal can come before OnStart, which makes its own first attempt; until then it is
        // ignored.
        if (visible && started_) OpenByItselfIfDue();
    });
}

void UIDailyButton::OnStart() {
    started_ = true;
    Refresh();
    OpenByItselfIfDue();
}

void UIDailyButton::OpenByItselfIfDue() {
    auto* manager = DailyBonusManager::Instance();
    // Tested first, since IsTodayAvailable below reloads the stored progress.
    if (openedByItself_ || opener_.IsRunning()) return;
    if (manager && manager->IsTodayAvailable() && !UIConnect::IsPlayerFirstLogin()) opener_ = OpenWhenFree();
}

Routine UIDailyButton::OpenWhenFree() {
    // After whatever opened first, such as the first run's promo and gift.
    co_await Wait::Seconds(0.5f);
    co_await Wait::Until([] { return !IsAnyWindowOpen() && !IsFirstRunWindowPending(); });
    OpenCalendar();
    // Set only after the calendar was told to open, so a wait cut short by the menu's deactivation
    // leaves it false and can start again.
    openedByItself_ = true;
    // Until its window is on screen, so that what opens next finds it there.
    if (FindComponent<UIDailyModal>(Inactive::Include)) co_await Wait::Until([] { return IsAnyWindowOpen(); });
}

bool UIDailyButton::IsAnyWindowOpen() {
    // The menu has no window counter of its own: the game's input counts what covers it.
    const auto* input = RunningApp() ? RunningApp()->Find<DeviceInput>() : nullptr;
    // Without a running app or its input, no window counts as open.
    return input && input->IsCovered();
}

bool UIDailyButton::IsFirstRunWindowPending() {
    const auto* promo = FindComponent<PromoController>(Inactive::Include);
    const auto* gift = FindComponent<UIThanksForInstalling>(Inactive::Include);
    return (promo && promo->IsPending()) || (gift && (gift->IsDue() || gift->IsOpen()));
}

void UIDailyButton::Refresh() {
    auto* manager = DailyBonusManager::Instance();
    SetHasReward(manager && manager->IsTodayAvailable());
}

void UIDailyButton::OpenCalendar() const {
    if (auto* calendar = FindComponent<UIDailyModal>(Inactive::Include)) calendar->SetShown(true);
}

}  // namespace zovu::client

#include "moc_UIDailyButton.cpp"
