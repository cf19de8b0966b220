/*
 * Holds the registration form's state and turns error values into localization terms for its three
 * error lines. ShowErrorMessages empties the lines and fills those in the set, going through
 * TermOf for the term and SetErrorTerm for the line's property. An empty term is what hides a
 * line.
 */
#include "client/reward/windows/RegisterWindowView.h"

namespace zovu::client::reward::windows {

void RegisterWindowView::Initialize(const QString& email, const QString& referrer) {
    SetEmail(email);
    SetReferral(referrer);
    // Takes the part before the first "@", or the whole text when there is none. A nickname of
    // spaces alone counts as blank and is replaced.
    if (Nickname().trimmed().isEmpty()) SetNickname(email.section('@', 0, 0));
}

void RegisterWindowView::ClickRegister() {
    // A button that is not interactable takes no taps, whatever QML let through.
    if (IsRegisterInteractable()) emit OnRegisterButtonClicked();
}

// An error is accepted only on the line it belongs to. NicknameTaken on the Google line gives the
// unknown-error term, and so does UserNotRegistered on any line, since it has no term of its own.
QString RegisterWindowView::TermOf(InputType input, RegisterError error) const {
    switch (input) {
        case InputType::Google:
            if (error == RegisterError::TokenRequired) return emailTokenRequiredString;
            if (error == RegisterError::TokenInvalid) return emailTokenInvalidString;
            if (error == RegisterError::UserAlreadyRegistered) return emailUserAlreadyRegisteredString;
            break;
        case InputType::Nickname:
            switch (error) {
                case RegisterError::NicknameRequired: return nicknameRequiredString;
                case RegisterError::NicknameTooShort: return nicknameTooShortString;
                case RegisterError::NicknameTooLong: return nicknameTooLongString;
                case RegisterError::NicknameTaken: return nicknameTakenString;
                case RegisterError::NicknameInvalidChars: return nicknameInvalidCharsString;
                case RegisterError::NicknameOnlyUnderscores: return nicknameOnlyUnderscoresString;
                case RegisterError::NicknameContainsSpaces: return nicknameContainsSpacesString;
                // Leaves the inner switch only; the break after it then leads to the unknown-error
                // term.
                default: break;
            }
            break;
        case InputType::Referral:
            if (error == RegisterError::ReferralCodeInvalid) return referralCodeInvalidString;
            break;
    }
    return unknownErrorString;
}

void RegisterWindowView::SetErrorTerm(InputType input, const QString& term) {
    switch (input) {
        case InputType::Google: return SetEmailErrorTerm(term);
        case InputType::Nickname: return SetNicknameErrorTerm(term);
        case InputType::Referral: return SetReferralErrorTerm(term);
    }
}

QString RegisterWindowView::ErrorTerm(InputType input) const {
    switch (input) {
        case InputType::Google: return EmailErrorTerm();
        case InputType::Nickname: return NicknameErrorTerm();
        case InputType::Referral: return ReferralErrorTerm();
    }
    return {};
}

void RegisterWindowView::ShowErrorMessages(const ErrorSet& errors) {
    // Clearing first makes the set the whole new state: a line that it does not name loses its old
    // error.
    ClearAllErrorMessages();
    for (const auto& [input, error] : errors) SetErrorTerm(input, TermOf(input, error));
}

void RegisterWindowView::ClearErrorMessagesFor(InputType input) {
    SetErrorTerm(input, {});
}

void RegisterWindowView::ClearAllErrorMessages() {
    // A new InputType must be added to this list too, or its line would keep an old error.
    for (const InputType input : {InputType::Google, InputType::Nickname, InputType::Referral}) {
        ClearErrorMessagesFor(input);
    }
}

}  // namespace zovu::client::reward::windows

#include "moc_RegisterWindowView.cpp"
