#pragma once

#include <QPointer>

#include "platform/engine/ui/View.h"

namespace zovu::client::reward::windows {

class BaseWindowController;
class RouletteWindowController;
class WithdrawalWindowController;

/// The reward feature's column in the menu: the login button for a player who signed in before and is not signed in
/// now, and the feature's buttons for a signed-in player. A button whose window is not in the game is not shown.
class AdsRewardButtonsView : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(bool, IsLoginShown)
    ZOVU_PROPERTY(bool, IsExtraShown)
    /// The names of the extra buttons whose windows exist, in the column's order.
    ZOVU_PROPERTY(QStringList, ExtraButtons)

public:
    /// "referral", "history", "withdrawal", "help", "leaderboards" or "roulette"; "login" for the login button.
    Q_INVOKABLE void Click(const QString& button);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowSignedIn();
    BaseWindowController* ControllerOf(const QString& button) const;

    QPointer<BaseWindowController> login_;
    QPointer<BaseWindowController> help_;
    QPointer<BaseWindowController> referral_;
    QPointer<BaseWindowController> history_;
    QPointer<BaseWindowController> leaderboards_;
    QPointer<RouletteWindowController> roulette_;
    QPointer<WithdrawalWindowController> withdrawal_;
    QMetaObject::Connection authSuccess_;
};

}  // namespace zovu::client::reward::windows
