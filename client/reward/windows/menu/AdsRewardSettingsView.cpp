/*
 * Runs the support id and the promo code of the settings. The id is asked for once at creation and
 * can be copied after it arrives. A code is sent by the redeem button or by the end of an edit;
 * both lead to RunRedeem, which lets one request run at a time and turns its result into the
 * message line. The crystal burst hangs on the provider's own signal, not on that result.
 */
#include "client/reward/windows/menu/AdsRewardSettingsView.h"

#include "client/reward/backend/PromocodeProvider.h"
#include "client/reward/windows/AuthGoogleWindowController.h"
#include "client/reward/windows/menu/CrystalFormat.h"
#include "client/shell/currency/SpawnCurrencyManager.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/GameWindow.h"
#include "platform/services/Analytics.h"
#include "platform/services/SystemShell.h"

namespace zovu::client::reward::windows {

using namespace engine;

namespace {

/// Where a crystal burst starts, also when the end of an edit sent the code: the redeem button's centre.
QPointF RedeemButtonPoint() {
    // Without a window or a button the burst starts at the point (0, 0).
    const GameWindow* window = App().Find<GameWindow>();
    QQuickItem* button = window ? window->FindItem("redeemButton") : nullptr;
    return button ? window->AreaOf(button).center() : QPointF();
}

}  // namespace

void AdsRewardSettingsView::OnCreate() {
    // Not awaited: the section works at once, and the id replaces the dash when it comes.
    RequestSupportId();
    if (PromocodeProvider* promo = PromocodeProvider::Instance()) {
        connect(promo, &PromocodeProvider::OnHiddenPromoInput, this, [] {
            if (auto* signIn = FindComponent<AuthGoogleWindowController>(Inactive::Include)) signIn->ShowAsync();
        });
        connect(promo, &PromocodeProvider::OnPromocodeRedeemed, this, [](float amount, float /*newBalance*/) {
            // The button is looked up when the signal comes, so the burst starts where the button
            // is at that moment.
            if (amount > 0) SpawnCurrencyManager::ClaimCrystals({.StartPoint = RedeemButtonPoint()});
        });
    }
    UpdateRedeemButton();
}

// Clears what the last visit left, but not the request flags: a code still being checked keeps the
// button grey after the window opens again.
void AdsRewardSettingsView::OnEnable() {
    SetIsCopiedShown(false);
    SetPromoMessageTerm({});
    SetPromoRewardText({});
    SetPromoCode({});
    UpdateRedeemButton();
}

Task<> AdsRewardSettingsView::RequestSupportId() {
    const QString hash = co_await services::Analytics::Instance().RequestDeviceIdHash();
    // An empty hash leaves the flag unset, so Copy never puts the dash on the clipboard.
    if (hash.isEmpty()) co_return;
    hasSupportId_ = true;
    SetSupportId(hash);
}

void AdsRewardSettingsView::Copy() {
    if (!hasSupportId_) return;
    services::SystemShell::Instance().CopyToClipboard(SupportId());
    SetIsCopiedShown(true);
}

void AdsRewardSettingsView::EditPromoCode(const QString& code) {
    SetPromoCode(code);
    UpdateRedeemButton();
}

void AdsRewardSettingsView::EndPromoEdit() {
    if (!PromoCode().isEmpty() && isAutoSubmitEnabled_ && !isProcessingRequest_) RunRedeem();
}

void AdsRewardSettingsView::Redeem() {
    RunRedeem();
}

void AdsRewardSettingsView::UpdateRedeemButton() {
    // Must be called after every change of the code or of the request flag, since nothing else
    // updates the button.
    SetIsRedeemInteractable(!PromoCode().isEmpty() && !isProcessingRequest_);
}

Task<> AdsRewardSettingsView::RunRedeem() {
    PromocodeProvider* promo = PromocodeProvider::Instance();
    // Redeem has no check of its own, so this one must catch a second tap, an empty code and a
    // missing provider.
    if (isProcessingRequest_ || !promo || PromoCode().isEmpty()) co_return;
    // Set before the wait below, so that a call that comes while the answer is on its way returns
    // at the check above.
    isProcessingRequest_ = true;
    // The end of edit that the button's own tap causes must not send the code a second time.
    isAutoSubmitEnabled_ = false;
    UpdateRedeemButton();
    const PromocodeResult result = co_await promo->TryRedeemPromocode(PromoCode());
    // Cleared for every answer, so that a refusal does not stand beside the reward of an earlier
    // code.
    SetPromoRewardText({});
    switch (result.Error) {
        case PromocodeError::None:
            SetPromoMessageTerm({});
            // Only a code that worked empties the field; a refused one stays there to be
            // corrected.
            SetPromoCode({});
            // The balance that rises is behind this window, so the line says what the code gave.
            if (result.Amount > 0) {
                SetPromoRewardText(
                    Term(promocodeRedeemedText).With("AMOUNT", FormatCrystals(result.Amount, CurrentDecimalPoint())));
            }
            break;
        case PromocodeError::MaxAttemptsExceeded: SetPromoMessageTerm(promocodeMaxAttemptsText); break;
        case PromocodeError::PromoCodeInvalid: SetPromoMessageTerm(promocodeInvalidText); break;
        case PromocodeError::InvalidToken: SetPromoMessageTerm(promocodeInvalidTokenText); break;
        case PromocodeError::UserNotFound: SetPromoMessageTerm(promocodeUserNotFoundText); break;
        // Every error without a text of its own reads as a server error.
        default: SetPromoMessageTerm(promocodeServerErrorText); break;
    }
    // No case above returns early, so these lines run after each answer; a return there would
    // leave the button grey for good. The flag goes down before the button is updated, because the
    // update reads it.
    isProcessingRequest_ = false;
    isAutoSubmitEnabled_ = true;
    UpdateRedeemButton();
}

}  // namespace zovu::client::reward::windows

#include "moc_AdsRewardSettingsView.cpp"
