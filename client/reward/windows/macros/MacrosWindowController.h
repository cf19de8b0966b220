#pragma once

#include "client/reward/windows/BaseWindowController.h"
#include "client/reward/windows/macros/MacrosWindowView.h"

namespace zovu::client {
class IAdProvider;
}

namespace zovu::client::reward::windows {

/// Runs the hidden ad-watching window. The promo word opens it for a signed-in player, and a sign-in opens it again
/// when the game ended while it was open. While it is open every revenue report is marked, and each ad is an
/// interstitial or, one time in four, a rewarded ad, drawn anew after every ad.
class MacrosWindowController : public WindowController<MacrosWindowView> {
    Q_OBJECT

public:
    /// 1 from the window's opening until it closes, written to disk at once both times, so that neither a crash
    /// after the opening loses the window nor one after the closing brings it back to mark the reports.
    static constexpr const char* kAutoShowKey = "Macros_IsAutoShowWindow";

    /// Completes when the window closes, or at once when it is already showing.
    engine::Task<> ShowAsync() {
        if (IsShowing()) co_return;
        co_await BaseWindowController::ShowAsync();
    }

    static bool IsAutoShowWindow();
    static void SetIsMacrosEnabled(bool enabled);
    static IAdProvider* DataProvider();

    bool IsShowing() const;
    /// Whether the next ad is a rewarded one.
    bool IsRewarded() const { return isRewarded_; }

    /// The placement of the rewarded ads shown here.
    static constexpr const char* kRewardedPlacement = "myReward";

private:
    void PrepareOpening() override;
    void OnCreate() override;
    void OnStart() override;

    void SetNextAdType();
    engine::Routine RefreshEverySecond();
    void UpdateView();
    void HandleShowInterstitialButtonClicked();
    void HandleAdShown();
    void HandleWindowClosed();

    bool isRewarded_ = false;
    engine::Routine refresh_;
};

}  // namespace zovu::client::reward::windows
