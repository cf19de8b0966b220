#pragma once

#include <QObject>
#include <functional>

#include "client/reward/windows/withdrawal/WithdrawalMethodsConfig.h"
#include "platform/engine/ui/Properties.h"

namespace zovu::client::reward::windows {

/// How a field shows digits while they are typed, and where the caret goes.
struct FormattedInput {
    QString Text;
    int Caret = 0;
};

/// Digits alone, for the "phone" and "card" formats; other formats keep the text as typed.
QString RawValueOf(const QString& format, const QString& text);
/// A phone's digits as 3-3-rest (below 8 digits 3-rest, below 4 as they are); a card's in groups of four. The caret,
/// given after the `caret`th character of `typed`, stays after the same digit.
FormattedInput FormatInput(const QString& format, const QString& typed, int caret);
/// Whether the last of the digits is the check digit of the others, as on every bank card.
bool PassesCardChecksum(const QString& digits);

/// One account input of the details panel: its label, the kit's text field, and the error under it. It formats
/// phone and card numbers while they are typed, checks the value when the edit ends, and reports the raw value. A card
/// number must also pass its check digit, which is told as soon as the number is long enough.
class WithdrawalFieldItem : public QObject {
    Q_OBJECT
    ZOVU_PROPERTY(QString, Key)
    ZOVU_PROPERTY(QString, LabelTerm)
    ZOVU_PROPERTY(QString, PlaceholderTerm)
    /// What the field shows, and the caret in it.
    ZOVU_PROPERTY(QString, Text)
    ZOVU_PROPERTY(int, Caret, -1)
    /// Empty while the error is hidden.
    ZOVU_PROPERTY(QString, ErrorTerm)
    /// "number", "email", "password" or "text", for the field's keyboard and echo.
    ZOVU_PROPERTY(QString, ContentType, "text")

public:
    using ValueChanged = std::function<void(const QString& key, const QString& value)>;
    using Validated = std::function<void(const QString& key, bool valid)>;

    void Initialize(const WithdrawalField& fieldData, ValueChanged onValueChanged, Validated onFieldValidated);
    bool IsValid() const { return isValid_; }
    QString RawValue() const { return rawValue_; }

    /// A term.
    void ShowError(const QString& term) { SetErrorTerm(term); }
    /// The text for a code of the server.
    void ShowServerError(const QString& code);
    void HideError() { SetErrorTerm({}); }

    /// Each change of the field's text, with the caret after it.
    Q_INVOKABLE void Edit(const QString& text, int caret);
    /// Return, the keyboard's done key, or a tap anywhere else.
    Q_INVOKABLE void EndEdit();

    QString RequiredFieldError = "Withdrawal.RequiredField";
    QString InvalidFormatError = "Withdrawal.InvalidFormat";
    QString InvalidEmailError = "Withdrawal.InvalidEmail";
    QString InvalidNumberError = "Withdrawal.InvalidNumber";
    QString InvalidPhoneError = "Withdrawal.InvalidPhone";
    QString InvalidCardError = "Withdrawal.InvalidCard";
    QString MistypedCardError = "Withdrawal.MistypedCard";

private:
    QString TypeError() const;
    bool PassesChecksum() const;

    std::optional<WithdrawalField> fieldData_;
    ValueChanged onValueChanged_;
    Validated onFieldValidated_;
    QString rawValue_;
    bool isValid_ = false;
};

}  // namespace zovu::client::reward::windows
