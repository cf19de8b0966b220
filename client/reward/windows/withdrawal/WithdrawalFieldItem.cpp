#include "client/reward/windows/withdrawal/WithdrawalFieldItem.h"

#include <QRegularExpression>

#include "platform/engine/core/Log.h"

namespace zovu::client::reward::windows {

using namespace engine;

namespace {

bool IsFormatted(const QString& format) {
    return format == "phone" || format == "card";
}

QString FormatDigits(const QString& format, const QString& digits) {
    if (format == "card") {
        QString text;
        for (qsizetype i = 0; i < digits.size(); ++i) {
            if (i > 0 && i % 4 == 0) text += ' ';
            text += digits[i];
        }
        return text;
    }
    // From eight digits on the last group takes every remaining digit, so that all that is sent is shown.
    if (digits.size() < 4) return digits;
    if (digits.size() < 8) return digits.left(3) + '-' + digits.mid(3);
    return digits.left(3) + '-' + digits.mid(3, 3) + '-' + digits.mid(6);
}

}  // namespace

QString RawValueOf(const QString& format, const QString& text) {
    if (!IsFormatted(format)) return text;
    QString digits;
    for (const QChar character : text) {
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
    for (int seen = 0; position < shown.size() && seen < digitsBefore; ++position) {
        if (shown[position].isDigit()) ++seen;
    }
    return {shown, position};
}

void WithdrawalFieldItem::Initialize(const WithdrawalField& fieldData, ValueChanged onValueChanged,
                                     Validated onFieldValidated) {
    fieldData_ = fieldData;
    onValueChanged_ = std::move(onValueChanged);
    onFieldValidated_ = std::move(onFieldValidated);
    SetKey(fieldData.key);
    SetLabelTerm(fieldData.label);
    if (!fieldData.placeholder.isEmpty()) SetPlaceholderTerm(fieldData.placeholder);
    const QString& type = fieldData.type;
    SetContentType(type == "number" || type == "email" || type == "password" ? type : "text");
    rawValue_.clear();
    isValid_ = false;
    SetText({});
    HideError();
}

void WithdrawalFieldItem::Edit(const QString& text, int caret) {
    if (!fieldData_) return Log::Error("[WithdrawalFieldItem] FieldData is not initialized!");
    if (text.isEmpty()) {
        rawValue_.clear();
        SetText({});
        return;
    }
    rawValue_ = RawValueOf(fieldData_->format, text);
    const FormattedInput shown = FormatInput(fieldData_->format, text, caret);
    SetText(shown.Text);
    SetCaret(shown.Caret);

    if (isValid_ || rawValue_.isEmpty()) return;
    if (!fieldData_->validation.isEmpty()) {
        const QRegularExpression pattern(fieldData_->validation);
        if (!pattern.isValid()) {
            // The end of the edit shows it; typing only ever makes a row valid.
            return Log::Error("[WithdrawalFieldItem] Error validating during typing: {}",
                              pattern.errorString().toStdString());
        }
        if (!pattern.match(rawValue_).hasMatch()) return;
    }
    // A row becomes valid while typing, never invalid.
    isValid_ = true;
    HideError();
    if (onFieldValidated_) onFieldValidated_(fieldData_->key, true);
}

QString WithdrawalFieldItem::TypeError() const {
    if (fieldData_->type == "email") return InvalidEmailError;
    if (fieldData_->type == "number") return InvalidNumberError;
    if (fieldData_->type == "phone") return InvalidPhoneError;
    if (fieldData_->format == "card") return InvalidCardError;
    return InvalidFormatError;
}

void WithdrawalFieldItem::EndEdit() {
    if (!fieldData_) return Log::Error("[WithdrawalFieldItem] FieldData is not initialized!");
    const QString key = fieldData_->key;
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
            isValid_ = false;
            ShowError(InvalidFormatError);
        } else {
            isValid_ = pattern.match(rawValue_).hasMatch();
            if (isValid_) {
                HideError();
            } else {
                ShowError(TypeError());
            }
        }
    }
    if (onFieldValidated_) onFieldValidated_(key, isValid_);
}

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
