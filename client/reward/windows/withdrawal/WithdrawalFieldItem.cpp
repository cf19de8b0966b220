/*
 * Turns what is typed into an account input into a raw value and a shown text, and judges the raw
 * value. Edit runs on each change of the text: it reformats, and may make the row valid or tell a
 * wrong card digit. EndEdit reports the value, judges it in full and can make a valid row invalid
 * again. Both need Initialize first, since the format, type and pattern come from the field it
 * stores. The free functions above the class hold no state.
 */
#include "client/reward/windows/withdrawal/WithdrawalFieldItem.h"

#include <QRegularExpression>

#include "platform/engine/core/Log.h"

namespace zovu::client::reward::windows {

using namespace engine;

namespace {

// Both formats are reduced to their digits. Any other format, the empty one included, passes its
// text through untouched.
bool IsFormatted(const QString& format) {
    return format == "phone" || format == "card";
}

QString FormatDigits(const QString& format, const QString& digits) {
    if (format == "card") {
        QString text;
        for (qsizetype i = 0; i < digits.size(); ++i) {
            // The space goes in before a fifth, ninth or later digit, so a full group has none
            // after it: "1234" stays as it is, "12345" becomes "1234 5".
            if (i > 0 && i % 4 == 0) text += ' ';
            text += digits[i];
        }
        return text;
    }
    // From eight digits on the last group takes every remaining digit, so that all that is sent is shown.
    if (digits.size() < 4) return digits;
    // "1234567" becomes "123-4567"; one digit more, "12345678", becomes "123-456-78".
    if (digits.size() < 8) return digits.left(3) + '-' + digits.mid(3);
    return digits.left(3) + '-' + digits.mid(3, 3) + '-' + digits.mid(6);
}

}  // namespace

bool PassesCardChecksum(const QString& digits) {
    // The last digit checks the others: from the right, every second digit is doubled (less 9 above 9), and the sum
    // of all is a multiple of ten.
    int sum = 0;
    // `i` counts from the right. For "59", the 9 is added as it is, the 5 is doubled to 10 and
    // less 9 gives 1, so the sum is 10 and the number passes.
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const QChar character = digits[digits.size() - 1 - i];
        if (character < '0' || character > '9') return false;
        int digit = character.unicode() - '0';
        // The doubling sits behind the `&&`, so the digits at even distances from the end keep
        // their value.
        if (i % 2 == 1 && (digit *= 2) > 9) digit -= 9;
        sum += digit;
    }
    // No digits would sum to 0, a multiple of ten, so the empty text is refused by itself.
    return !digits.isEmpty() && sum % 10 == 0;
}

QString RawValueOf(const QString& format, const QString& text) {
    if (!IsFormatted(format)) return text;
    QString digits;
    for (const QChar character : text) {
        // Only ASCII digits are kept. Separators that FormatDigits put in are dropped here, so
        // they do not pile up from edit to edit.
        if (character >= '0' && character <= '9') digits += character;
    }
    return digits;
}

FormattedInput FormatInput(const QString& format, const QString& typed, int caret) {
    if (!IsFormatted(format)) return {typed, caret};
    const QString shown = FormatDigits(format, RawValueOf(format, typed));
    // The caret follows the digit that it stood after.
    const int digitsBefore = static_cast<int>(RawValueOf(format, typed.left(std::max(0, caret))).size());
    int position = 0;
    // Stops right behind the digit that was counted last. For a phone typed as "1234" with the
    // caret at 4, the text is "123-4" and the caret goes to 5; with the caret at 3 it stays before
    // the dash.
    for (int seen = 0; position < shown.size() && seen < digitsBefore; ++position) {
        if (shown[position].isDigit()) ++seen;
    }
    return {shown, position};
}

// Starts the row anew, empty and not valid. Neither callback runs here.
void WithdrawalFieldItem::Initialize(const WithdrawalField& fieldData, ValueChanged onValueChanged,
                                     Validated onFieldValidated) {
    fieldData_ = fieldData;
    onValueChanged_ = std::move(onValueChanged);
    onFieldValidated_ = std::move(onFieldValidated);
    SetKey(fieldData.key);
    SetLabelTerm(fieldData.label);
    if (!fieldData.placeholder.isEmpty()) SetPlaceholderTerm(fieldData.placeholder);
    const QString& type = fieldData.type;
    // A "phone" type becomes "text" as well; TypeError still sees it in the stored field.
    SetContentType(type == "number" || type == "email" || type == "password" ? type : "text");
    rawValue_.clear();
    isValid_ = false;
    SetText({});
    HideError();
}

void WithdrawalFieldItem::Edit(const QString& text, int caret) {
    if (!fieldData_) return Log::Error("[WithdrawalFieldItem] FieldData is not initialized!");
    // An emptied field is not told as an error while typing. EndEdit does that.
    if (text.isEmpty()) {
        rawValue_.clear();
        SetText({});
        return;
    }
    rawValue_ = RawValueOf(fieldData_->format, text);
    const FormattedInput shown = FormatInput(fieldData_->format, text, caret);
    SetText(shown.Text);
    SetCaret(shown.Caret);

    // A row that is valid already keeps that state until EndEdit, though its raw value is up to
    // date by now. A lone "-" in a phone field leaves no digits and so nothing to judge.
    if (isValid_ || rawValue_.isEmpty()) return;
    if (!fieldData_->validation.isEmpty()) {
        const QRegularExpression pattern(fieldData_->validation);
        if (!pattern.isValid()) {
            // The end of the edit shows it; typing only ever makes a row valid.
            return Log::Error("[WithdrawalFieldItem] Error validating during typing: {}",
                              pattern.errorString().toStdString());
        }
        // A match anywhere in the value is enough, so a pattern meant for the whole value needs
        // its own anchors.
        if (!pattern.match(rawValue_).hasMatch()) return;
    }
    // A card number that is long enough is told at once when a digit is wrong, rather than after Withdraw.
    if (!PassesChecksum()) {
        ShowError(MistypedCardError);
        if (onFieldValidated_) onFieldValidated_(fieldData_->key, false);
        return;
    }
    // Otherwise a row becomes valid while typing, never invalid.
    isValid_ = true;
    // Clears an error left by an earlier EndEdit or checksum test.
    HideError();
    if (onFieldValidated_) onFieldValidated_(fieldData_->key, true);
}

// Reads the stored field without testing it; Edit and EndEdit return early when there is none.
bool WithdrawalFieldItem::PassesChecksum() const {
    return fieldData_->format != "card" || PassesCardChecksum(rawValue_);
}

// The type is asked before the format, so a "number" field with the "card" format gets the number
// error.
QString WithdrawalFieldItem::TypeError() const {
    if (fieldData_->type == "email") return InvalidEmailError;
    if (fieldData_->type == "number") return InvalidNumberError;
    if (fieldData_->type == "phone") return InvalidPhoneError;
    if (fieldData_->format == "card") return InvalidCardError;
    return InvalidFormatError;
}

void WithdrawalFieldItem::EndEdit() {
    if (!fieldData_) return Log::Error("[WithdrawalFieldItem] FieldData is not initialized!");
    // A copy, so that the verdict at the end carries the same key even if the first callback
    // initializes the row again.
    const QString key = fieldData_->key;
    // The value goes out before the verdict, because the controller's CheckAllFieldsValid, which
    // runs on a verdict, reads the stored values.
    if (onValueChanged_) onValueChanged_(key, rawValue_);

    if (rawValue_.isEmpty()) {
        isValid_ = false;
        ShowError(RequiredFieldError);
    } else if (fieldData_->validation.isEmpty()) {
        isValid_ = true;
        HideError();
    } else {
        const QRegularExpression pattern(fieldData_->validation, QRegularExpression::CaseInsensitiveOption);
        if (!pattern.isValid()) {
            Log::Error("[WithdrawalFieldItem] Invalid regex pattern: {}. Error: {}",
                       fieldData_->validation.toStdString(), pattern.errorString().toStdString());
            // A pattern that cannot be read makes the row invalid rather than letting the value
            // through.
            isValid_ = false;
            ShowError(InvalidFormatError);
        } else {
            const bool matches = pattern.match(rawValue_).hasMatch();
            isValid_ = matches && PassesChecksum();
            if (isValid_) {
                HideError();
            } else {
                // A value of the right form with a wrong check digit is told apart from one of the
                // wrong form.
                ShowError(matches ? MistypedCardError : TypeError());
            }
        }
    }
    if (onFieldValidated_) onFieldValidated_(key, isValid_);
}

// The first group that matches wins, so the order matters: "email_required" gives the required
// error, and "phone_number_invalid" the phone error, not the number one. The row's validity is
// left alone.
void WithdrawalFieldItem::ShowServerError(const QString& code) {
    const QString lower = code.toLower();
    const auto has = [&](std::initializer_list<const char*> parts) {
        return std::ranges::any_of(parts, [&](const char* part) { return lower.contains(part); });
    };
    if (has({"required", "empty"})) return ShowError(RequiredFieldError);
    if (has({"email", "mail"})) return ShowError(InvalidEmailError);
    if (has({"phone"})) return ShowError(InvalidPhoneError);
    if (has({"card", "payment"})) return ShowError(InvalidCardError);
    if (has({"number", "digit"})) return ShowError(InvalidNumberError);
    ShowError(InvalidFormatError);
}

}  // namespace zovu::client::reward::windows

#include "moc_WithdrawalFieldItem.cpp"
