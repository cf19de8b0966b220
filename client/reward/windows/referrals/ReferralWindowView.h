#pragma once

#include <optional>

#include "client/reward/backend/BackendRecords.h"
#include "client/reward/windows/BaseWindowView.h"
#include "client/reward/windows/history/ErrorTerms.h"
#include "platform/engine/ui/CellList.h"

namespace zovu::client::reward::windows {

/// One referred player.
struct ReferralItemCell {
    Q_GADGET
    /// Another player's text, shown as it stands.
    ZOVU_CELL_FIELD(QString, Nickname)

public:
    bool operator==(const ReferralItemCell& other) const = default;
};

/// The player's part in the referral programme: how many players the player brought and what they earned, the code
/// and link to share (each with a copy button, and a share button for both), who invited the player, the players
/// invited, and the device id hash for support.
class ReferralWindowView : public BaseWindowView {
    Q_OBJECT
    /// 0 loading, 1 content, 2 error.
    ZOVU_PROPERTY(int, State)
    ZOVU_PROPERTY(QString, ErrorTerm)
    ZOVU_PROPERTY(engine::Term, TotalReferrals)
    ZOVU_PROPERTY(engine::Term, TotalEarnings)
    ZOVU_PROPERTY(QString, ReferralCode)
    ZOVU_PROPERTY(QString, ReferralLink)
    /// The link as it is shown: it may break after its slashes, "?" and "&", so never inside the code.
    ZOVU_PROPERTY(QString, ReferralLinkShown)
    /// The row whose value was copied last, "code", "link" or "deviceId", whose button says so; empty for none.
    ZOVU_PROPERTY(QString, CopiedName)
    ZOVU_PROPERTY(QString, DeviceIdHash)
    ZOVU_PROPERTY(engine::Term, Inviter)
    ZOVU_LIST(ReferralItemCell, Referrals)

public:
    void ShowLoading();
    void HideLoading();
    void ShowError(ErrorType type);
    /// The data as it stands, but the link: the controller makes one when the answer has none.
    void UpdateReferralData(const ReferralData& data);

    /// A link with a break chance after each "/", "?" and "&", where a long one may go on the next line.
    static QString BreakableLink(const QString& link);

    /// At most two decimals, without trailing zeros, in the current language.
    static QString FormatDoubleValue(double value);

    Q_INVOKABLE void CopyDeviceId();
    Q_INVOKABLE void CopyCode();
    Q_INVOKABLE void CopyLink();
    /// Sends the invitation through the system's share sheet; nothing without its texts.
    Q_INVOKABLE void Share();
    Q_INVOKABLE void ClickRetry();

    ErrorTerms errors{"Referrals.InvalidToken", "Referrals.InvalidData", "Referrals.AccessDenied",
                      "Referrals.NotFound",     "Referrals.ServerError", "Referrals.UnknownError"};
    QString shareLocalizedString = "Referrals.ShareText";
    QString shareSubjectLocalizedString = "Referrals.ShareSubject";
    QString shareTitleLocalizedString = "Referrals.ShareTitle";
    QString referrerInvitedByString = "Referrals.InvitedBy";
    QString referrerRemovedString = "Referrals.InviterRemoved";
    QString referrerEmptyString = "Referrals.NoInviter";

signals:
    void OnRetry();

protected:
    void Wake() override;

private:
    /// What the window shows, written again in a new language.
    std::optional<ReferralData> shown_;
};

}  // namespace zovu::client::reward::windows
