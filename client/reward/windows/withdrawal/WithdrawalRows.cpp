/*
 * Fills the rows of the method list and of the history from plain data, and turns the server's
 * times into local ones. The rows keep ready texts and colours, so whoever draws them decides
 * nothing.
 */
#include "client/reward/windows/withdrawal/WithdrawalRows.h"

#include "client/reward/windows/blocks/CurrencySO.h"

namespace zovu::client::reward::windows {

void WithdrawalMethodItem::Initialize(const WithdrawalMethod& method) {
    Id = method.id;
    NameTerm = method.name;
    Icon = method.icon;
    IsIconShown = !method.icon.isEmpty();
}

void WithdrawalHistoryItem::Initialize(const WithdrawalMethod& method, float amount, const QString& currency,
                                       const QString& status, const QDateTime& localTime, const QString& comment,
                                       float crystalAmount) {
    Icon = method.icon;
    IsIconShown = !method.icon.isEmpty();
    NameTerm = method.name;
    const QString money = FormatShort(amount);
    // These three codes go before the amount and others after it. The comparison minds the case.
    CurrencyAmount = currency == "USD" || currency == "EUR" || currency == "GBP" ? currency + money : money + currency;
    CrystalAmount = FormatFixed(crystalAmount, 0);

    const QString lower = status.toLower();
    if (lower == "completed") {
        StatusTerm = completedStatus;
        StatusColor = completedColor;
    } else if (lower == "rejected") {
        StatusTerm = rejectedStatus;
        StatusColor = rejectedColor;
    } else if (lower == "refunded") {
        StatusTerm = returnedStatus;
        StatusColor = returnedColor;
    } else {
        StatusTerm = processingStatus;
        // An unknown status shows the processing text too, but in white.
        StatusColor = lower == "processing" ? processingColor : QColor::fromRgbF(1, 1, 1, 1);
    }
    Date = localTime.toString("dd.MM.yyyy HH:mm");
    Comment = comment;
    // A comment of blanks alone is kept but hidden.
    IsCommentShown = !comment.trimmed().isEmpty();
}

QDateTime LocalTimeOf(const QString& isoTime) {
    QDateTime time = QDateTime::fromString(isoTime.trimmed(), Qt::ISODateWithMs);
    if (!time.isValid()) return {};
    // Relabels the time as UTC without moving its clock: "2024-05-01T12:00:00" shows as 15:00 on a
    // device three hours ahead. A time with a zone of its own skips this.
    if (time.timeSpec() == Qt::LocalTime) time.setTimeSpec(Qt::UTC);
    return time.toLocalTime();
}

}  // namespace zovu::client::reward::windows

#include "moc_WithdrawalRows.cpp"
