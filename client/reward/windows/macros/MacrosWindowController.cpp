/*
 * Opens the ad window on the promo word, on a sign-in or at start, and keeps its panel in step
 * with the ad provider. PrepareOpening sets the stored flag and the report mark, draws the kind of
 * the next ad and starts a loop that refreshes the panel. A tap shows an ad of the drawn kind, and
 * the provider's signal that an ad was shown brings the next draw. Closing stops the loop and
 * takes back the flag and the mark.
 */
#include "client/reward/windows/macros/MacrosWindowController.h"

#include "client/ads/AdProviderLocator.h"
#include "client/reward/backend/AuthManager.h"
#include "client/reward/backend/PromocodeProvider.h"
#include "client/shell/save/PrefsManager.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"

namespace zovu::client::reward::windows {

using namespace engine;

namespace {

void WriteAutoShow(bool isOpen) {
    PrefsManager::SetInt(MacrosWindowController::kAutoShowKey, isOpen ? 1 : 0);
    PrefsManager::SaveLocally();
}

}  // namespace

// A key that was never written reads as 0, so the window does not open by itself before its first
// opening.
bool MacrosWindowController::IsAutoShowWindow() {
    return PrefsManager::GetInt(kAutoShowKey, 0) == 1;
}

void MacrosWindowController::SetIsMacrosEnabled(bool enabled) {
    AdProviderLocator::SetIsMacrosEnabled(enabled);
}

IAdProvider* MacrosWindowController::DataProvider() {
    return AdProviderLocator::Instance();
}

void MacrosWindowController::OnCreate() {
    WindowController::OnCreate();
    if (AuthManager* auth = AuthManager::Instance()) {
        // The flag is read when the sign-in comes, not when this connects, so a window closed in
        // the meantime stays closed.
        connect(auth, &AuthManager::OnAuthSuccess, this, [this] {
            if (IsAutoShowWindow()) ShowAsync();
        });
    }
}

void MacrosWindowController::OnStart() {
    // Without a view none of the connections below is made, so the promo word opens nothing.
    if (!view()) return Log::Error("[MacrosWindowController] View is missing");
    connect(view(), &BaseWindowView::OnWindowClosed, this, &MacrosWindowController::HandleWindowClosed);
    connect(view(), &MacrosWindowView::OnShowInterstitialButtonClicked, this,
            &MacrosWindowController::HandleShowInterstitialButtonClicked);
    if (PromocodeProvider* promo = PromocodeProvider::Instance()) {
        connect(promo, &PromocodeProvider::OnMacrosPromoInput, this, [this] { ShowAsync(); });
    }
    if (IAdProvider* provider = DataProvider()) {
        connect(provider, &IAdProvider::OnAdShown, this, &MacrosWindowController::HandleAdShown);
    }
    // A sign-in that came before this start would otherwise leave the window shut until the next one.
    const AuthManager* auth = AuthManager::Instance();
    if (IsAutoShowWindow() && auth && auth->IsAuthenticated()) ShowAsync();
}

bool MacrosWindowController::IsShowing() const {
    // A window that is closing counts as not showing, so ShowAsync goes on to a new opening
    // instead of returning at once.
    return view() && view()->IsShown() && !view()->IsClosing();
}

// An opening waits for a close that still runs, so that the close's own write of 0 cannot follow this opening's 1.
void MacrosWindowController::PrepareOpening() {
    // The kind of ad is drawn before the loop starts, because UpdateView reads it to choose whose
    // readiness to ask. The old loop is stopped before its handle is replaced.
    WriteAutoShow(true);
    SetIsMacrosEnabled(true);
    SetNextAdType();
    refresh_.Stop();
    refresh_ = RefreshEverySecond();
}

void MacrosWindowController::SetNextAdType() {
    isRewarded_ = Random::Range(0, 4) == 0;
}

Routine MacrosWindowController::RefreshEverySecond() {
    for (;;) {
        UpdateView();
        // The device's seconds: an ad on screen may stop the game's clock.
        co_await Wait::RealSeconds(1);
    }
}

// The order of the checks decides what the player reads: with ads blocked and 12 s of cooldown
// left, the panel says blocked, not 12. Readiness comes last, and only for the kind that was
// drawn.
void MacrosWindowController::UpdateView() {
    MacrosWindowView* window = view();
    if (!window) return;
    const IAdProvider* provider = DataProvider();
    if (!provider) return window->ShowReady();
    if (!provider->CanEarnMore() || provider->IsClickBlocked()) return window->ShowBlocked();
    // The interstitial cooldown holds back a rewarded draw too.
    if (const float cooldown = provider->InterstitialCooldownRemaining(); cooldown > 0)
        return window->ShowTimer(cooldown);
    const bool isReady = isRewarded_ ? provider->IsReadyRewarded() : provider->IsReadyInterstitial();
    isReady ? window->ShowReady() : window->ShowNotReady();
}

void MacrosWindowController::HandleShowInterstitialButtonClicked() {
    IAdProvider* provider = DataProvider();
    if (!provider) return;
    // This is the kind whose readiness the panel showed, since the draw changes only at an opening
    // or after an ad.
    isRewarded_ ? provider->ShowRewarded(kRewardedPlacement) : provider->ShowInterstitial();
}

void MacrosWindowController::HandleAdShown() {
    // The draw comes first, so that the panel shows the readiness of the new kind and not of the
    // ad just shown.
    SetNextAdType();
    UpdateView();
}

// Undoes what PrepareOpening set up. The drawn kind stays as it is, since the next opening draws
// again.
void MacrosWindowController::HandleWindowClosed() {
    refresh_.Stop();
    Complete(true);
    WriteAutoShow(false);
    SetIsMacrosEnabled(false);
}

}  // namespace zovu::client::reward::windows

#include "moc_MacrosWindowController.cpp"
