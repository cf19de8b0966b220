#pragma once

#include "platform/engine/async/Task.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/text/Term.h"
#include "platform/engine/ui/Properties.h"

namespace zovu::client::reward::windows {

/// The crystals section of the menu's settings, open to every player: the support id, which a tap copies, and the
/// promo code with its redeem button and message line. The settings window shows it as `view.Rewards`.
class AdsRewardSettingsView : public engine::Component {
    Q_OBJECT
    /// The device id hash, or a dash while there is none.
    ZOVU_PROPERTY(QString, SupportId, "-")
    ZOVU_PROPERTY(bool, IsCopiedShown)
    ZOVU_PROPERTY(QString, PromoCode)
    ZOVU_PROPERTY(bool, IsRedeemInteractable)
    /// The message line's term when a code was refused; empty otherwise.
    ZOVU_PROPERTY(QString, PromoMessageTerm)
    /// What the last code that worked gave, for the same line; empty otherwise.
    ZOVU_PROPERTY(engine::Term, PromoRewardText)

public:
    Q_INVOKABLE void Copy();
    Q_INVOKABLE void EditPromoCode(const QString& code);
    Q_INVOKABLE void EndPromoEdit();
    Q_INVOKABLE void Redeem();

    QString promocodeMaxAttemptsText = "Settings.PromoMaxAttempts";
    QString promocodeInvalidText = "Settings.PromoInvalid";
    QString promocodeInvalidTokenText = "Settings.PromoInvalidToken";
    QString promocodeUserNotFoundText = "Settings.PromoUserNotFound";
    QString promocodeServerErrorText = "Settings.PromoServerError";
    QString promocodeRedeemedText = "Settings.PromoRedeemed";

private:
    void OnCreate() override;
    void OnEnable() override;
    engine::Task<> RequestSupportId();
    engine::Task<> RunRedeem();
    void UpdateRedeemButton();

    bool hasSupportId_ = false;
    bool isProcessingRequest_ = false;
    bool isAutoSubmitEnabled_ = true;
};

}  // namespace zovu::client::reward::windows
