/*
 * Declares the registration form that QML edits and RegisterWindowController drives. QML passes
 * typed text and taps to the invokable methods, which store the text in properties or emit
 * signals. The controller answers those signals, reads the fields back and reports errors by line.
 */
#pragma once

#include "client/reward/windows/BaseWindowView.h"
#include "client/reward/windows/RegisterErrors.h"

namespace zovu::client::reward::windows {

/// Registration: the account's e-mail with a button to choose another, the nickname, the optional friend's code,
/// an error line under each, and the register button.
class RegisterWindowView : public BaseWindowView {
    Q_OBJECT
    ZOVU_PROPERTY(QString, Email)
    ZOVU_PROPERTY(QString, Nickname)
    ZOVU_PROPERTY(QString, Referral)
    /// The error lines' terms; empty while a line is hidden.
    ZOVU_PROPERTY(QString, EmailErrorTerm)
    ZOVU_PROPERTY(QString, NicknameErrorTerm)
    ZOVU_PROPERTY(QString, ReferralErrorTerm)
    ZOVU_PROPERTY(bool, IsRegisterInteractable, true)

public:
    /// Proposes the e-mail's name as the nickname when none is typed.
    void Initialize(const QString& email, const QString& referrer);
    // The controller compares these with the text it sent for checking, so they must return the
    // field unchanged, without trimming.
    QString GetNickname() const { return Nickname(); }
    QString GetReferral() const { return Referral(); }
    // Sets the e-mail alone; unlike Initialize, it proposes no nickname.
    void UpdateEmail(const QString& email) { SetEmail(email); }
    void SetReferrer(const QString& referrer) { SetReferral(referrer); }

    // Replaces the errors of all three lines, not just of those in the set.
    void ShowErrorMessages(const ErrorSet& errors);
    void ClearErrorMessagesFor(InputType input);
    void ClearAllErrorMessages();
    QString ErrorTerm(InputType input) const;

    Q_INVOKABLE void EditNickname(const QString& text) { SetNickname(text); }
    Q_INVOKABLE void EditReferral(const QString& text) { SetReferral(text); }
    // Sends the stored property and not a text of its own, so EditNickname must have passed on the
    // last change before this is called.
    Q_INVOKABLE void EndNicknameEdit() { emit OnNicknameEndedEdit(Nickname()); }
    Q_INVOKABLE void EndReferralEdit() { emit OnReferralCodeEndedEdit(Referral()); }
    Q_INVOKABLE void ClickRegister();
    Q_INVOKABLE void ClickGoogleAuth() { emit OnGoogleAuthButtonClicked(); }

    // Localization terms, not finished texts. Each must be non-empty, because an empty term hides
    // the error line.
    QString emailTokenRequiredString = "Register.TokenRequired";
    QString emailTokenInvalidString = "Register.TokenInvalid";
    QString emailUserAlreadyRegisteredString = "Register.UserAlreadyRegistered";
    QString nicknameRequiredString = "Register.NicknameRequired";
    QString nicknameTooShortString = "Register.NicknameTooShort";
    QString nicknameTooLongString = "Register.NicknameTooLong";
    QString nicknameTakenString = "Register.NicknameTaken";
    QString nicknameInvalidCharsString = "Register.NicknameInvalidChars";
    QString nicknameOnlyUnderscoresString = "Register.NicknameOnlyUnderscores";
    QString nicknameContainsSpacesString = "Register.NicknameContainsSpaces";
    QString referralCodeInvalidString = "Register.ReferralCodeInvalid";
    QString unknownErrorString = "Register.UnknownError";

signals:
    void OnGoogleAuthButtonClicked();
    void OnRegisterButtonClicked();
    // Carries the text as typed; blank input is for the receiver to handle.
    void OnNicknameEndedEdit(const QString& text);
    void OnReferralCodeEndedEdit(const QString& text);

private:
    // Pairs that do not belong together give unknownErrorString, so a shown error does not end up
    // as an empty line.
    QString TermOf(InputType input, RegisterError error) const;
    void SetErrorTerm(InputType input, const QString& term);
};

}  // namespace zovu::client::reward::windows
