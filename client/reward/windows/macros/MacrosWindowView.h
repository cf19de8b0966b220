#pragma once

#include "client/reward/windows/BaseWindowView.h"
#include "platform/engine/text/Term.h"

namespace zovu::client::reward::windows {

/// The hidden window for watching ads one after another: one ad button and four panels, of which one shows at a
/// time. The button is grey on every panel but the ready one.
class MacrosWindowView : public BaseWindowView {
    Q_OBJECT

    /// The panel on screen: "ready", "notReady", "blocked" or "timer".
    ZOVU_PROPERTY(QString, ShownPanel, "ready")
    /// The timer panel's text, with SECONDS.
    ZOVU_PROPERTY(engine::Term, TimerText)

public:
    void ShowReady() { SetActiveState("ready"); }
    void ShowNotReady() { SetActiveState("notReady"); }
    void ShowBlocked() { SetActiveState("blocked"); }
    /// Whole seconds, rounded up: 0.2 s shows 1.
    void ShowTimer(float remainingSeconds);

    bool IsButtonInteractable() const { return ShownPanel() == "ready"; }
    Q_INVOKABLE void ClickShowAd();

    QString timerTerm = "Macros.Timer";

signals:
    void OnShowInterstitialButtonClicked();

protected:
    void Wake() override;

private:
    void SetActiveState(const QString& panel) { SetShownPanel(panel); }
};

}  // namespace zovu::client::reward::windows
