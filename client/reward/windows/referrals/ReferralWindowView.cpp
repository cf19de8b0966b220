/*
 * Turns referral data into the texts, rows and state that the window shows, and handles the copy,
 * share and retry taps. The controller moves it from ShowLoading to either UpdateReferralData with
 * HideLoading, or ShowError. The last data stays in shown_, from which a language change writes
 * everything again. Copying and sharing read the plain properties, not the link prepared for
 * display.
 */
#include "client/reward/windows/referrals/ReferralWindowView.h"

#include "client/reward/windows/history/HistoryItemView.h"
#include "client/reward/windows/menu/CrystalFormat.h"
#include "platform/engine/text/Localization.h"
#include "platform/services/SystemShell.h"

namespace zovu::client::reward::windows {

using namespace engine;

namespace {

/// The nickname that the backend gives an account that is gone.
const QString kDeletedNickname = "[deleted]";

}  // namespace

void ReferralWindowView::Wake() {
    BaseWindowView::Wake();
    connect(&Localization::Instance(), &Localization::LanguageChanged, this, [this] {
        // Some texts are fixed when they are written, such as the decimal separator and the
        // upper-case name of a removed inviter, so the whole update runs again. It works on a copy
        // because the update assigns shown_ itself.
        if (const auto shown = shown_) UpdateReferralData(*shown);
    });
}

void ReferralWindowView::ShowLoading() {
    SetState(0);
    SetErrorTerm({});
    SetCopiedName({});
}

QString ReferralWindowView::BreakableLink(const QString& link) {
    constexpr QChar kBreakChance(0x200B);  // a space of no width
    QString shown;
    for (const QChar character : link) {
        shown += character;
        // "a/b?c=1&d" gets a break chance after "/", "?" and "&". The added characters are
        // invisible but real, so this text must not be copied or opened as a link.
        if (character == '/' || character == '?' || character == '&') shown += kBreakChance;
    }
    return shown;
}

void ReferralWindowView::HideLoading() {
    SetState(1);
    SetErrorTerm({});
}

void ReferralWindowView::ShowError(ErrorType type) {
    SetState(2);
    SetErrorTerm(errors.Of(type));
}

QString ReferralWindowView::FormatDoubleValue(double value) {
    return FormatCrystals(static_cast<float>(value), CurrentDecimalPoint());
}

void ReferralWindowView::UpdateReferralData(const ReferralData& data) {
    shown_ = data;
    SetTotalReferrals(Term("Referrals.Total").With("AMOUNT", data.totalReferrals));
    SetTotalEarnings(Term("Referrals.Earnings").With("AMOUNT", FormatDoubleValue(data.totalEarnings)));
    SetReferralCode(data.referralCode);
    SetReferralLink(data.referralLink);
    SetReferralLinkShown(BreakableLink(data.referralLink));

    if (data.referrerNickname.isEmpty()) {
        SetInviter(Term(referrerEmptyString));
    } else {
        // The removed inviter's text is resolved here because it must be upper-cased; a real
        // nickname passes through unchanged.
        const QString name = data.referrerNickname == kDeletedNickname ? Term(referrerRemovedString).Text().toUpper()
                                                                       : data.referrerNickname;
        SetInviter(Term(referrerInvitedByString).With("NAME", name));
    }

    std::vector<ReferralItemCell> rows;
    rows.reserve(data.referrals.size());
    for (const ReferralUser& user : data.referrals) rows.push_back({.Nickname = user.nickname});
    Referrals().Assign(rows);
}

void ReferralWindowView::CopyDeviceId() {
    // One name marks the copied row, so each copy moves the mark from the row copied before.
    services::SystemShell::Instance().CopyToClipboard(DeviceIdHash());
    SetCopiedName("deviceId");
}

void ReferralWindowView::CopyCode() {
    services::SystemShell::Instance().CopyToClipboard(ReferralCode());
    SetCopiedName("code");
}

void ReferralWindowView::CopyLink() {
    services::SystemShell::Instance().CopyToClipboard(ReferralLink());
    SetCopiedName("link");
}

void ReferralWindowView::Share() {
    const Localization& texts = Localization::Instance();
    // The text and the subject are both required, while a missing title falls back to a fixed
    // English one below.
    if (!texts.Has(shareLocalizedString) || !texts.Has(shareSubjectLocalizedString)) return;
    const QString text =
        Term(shareLocalizedString).With("REFERRAL_LINK", ReferralLink()).With("REFERRAL_CODE", ReferralCode()).Text();
    const QString subject = Term(shareSubjectLocalizedString).Text();
    const QString title = texts.Has(shareTitleLocalizedString) ? Term(shareTitleLocalizedString).Text() : "Share via";
    services::SystemShell::Instance().Share(title, subject, text);
}

void ReferralWindowView::ClickRetry() {
    // The handler may fail at once and call ShowError before the signal returns, so loading has to
    // be set first or it would hide that error.
    ShowLoading();
    emit OnRetry();
}

}  // namespace zovu::client::reward::windows

#include "moc_ReferralWindowView.cpp"
