#pragma once

#include <QColor>
#include <QDateTime>
#include <QObject>

#include "client/reward/windows/withdrawal/WithdrawalMethodsConfig.h"
#include "platform/engine/ui/Properties.h"

namespace zovu::client::reward::windows {

/// A row of the method list.
struct WithdrawalMethodItem {
    Q_GADGET
    ZOVU_CELL_FIELD(QString, Id)
    ZOVU_CELL_FIELD(QString, NameTerm)
    ZOVU_CELL_FIELD(QString, Icon)
    ZOVU_CELL_FIELD(bool, IsIconShown)

public:
    void Initialize(const WithdrawalMethod& method);
    bool operator==(const WithdrawalMethodItem&) const = default;
};

/// A row of the history: the method, the money with its code, the crystals, the status in its colour, the local date
/// and the comment.
struct WithdrawalHistoryItem {
    Q_GADGET
    ZOVU_CELL_FIELD(QString, Icon)
    ZOVU_CELL_FIELD(bool, IsIconShown)
    ZOVU_CELL_FIELD(QString, NameTerm)
    ZOVU_CELL_FIELD(QString, CurrencyAmount)
    ZOVU_CELL_FIELD(QString, CrystalAmount)
    ZOVU_CELL_FIELD(QString, StatusTerm)
    ZOVU_CELL_FIELD(QColor, StatusColor)
    ZOVU_CELL_FIELD(QString, Date)
    ZOVU_CELL_FIELD(QString, Comment)
    ZOVU_CELL_FIELD(bool, IsCommentShown)

public:
    static constexpr const char* COMMENT_PARAM_KEY = "COMMENT";

    void Initialize(const WithdrawalMethod& method, float amount, const QString& currency, const QString& status,
                    const QDateTime& localTime, const QString& comment, float crystalAmount);
    bool operator==(const WithdrawalHistoryItem&) const = default;

    inline static QString processingStatus = "Withdrawal.StatusProcessing";
    inline static QString completedStatus = "Withdrawal.StatusCompleted";
    inline static QString rejectedStatus = "Withdrawal.StatusRejected";
    inline static QString returnedStatus = "Withdrawal.StatusReturned";
    inline static const QColor processingColor = QColor::fromRgbF(0.95f, 0.77f, 0.06f, 1);
    inline static const QColor completedColor = QColor::fromRgbF(0.12f, 0.69f, 0.17f, 1);
    inline static const QColor rejectedColor = QColor::fromRgbF(0.83f, 0.18f, 0.18f, 1);
    inline static const QColor returnedColor = QColor::fromRgbF(0.35f, 0.35f, 0.35f, 1);
};

/// A time of the server's, in ISO 8601 (a time without a zone is UTC), in the device's local time; invalid when it
/// cannot be read.
QDateTime LocalTimeOf(const QString& isoTime);

}  // namespace zovu::client::reward::windows
