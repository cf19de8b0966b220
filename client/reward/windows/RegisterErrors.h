#pragma once

#include <QString>
#include <map>

#include "client/reward/backend/RequestResult.h"

namespace zovu::client::reward::windows {

/// The registration window's lines.
enum class InputType { Google = 0, Nickname = 1, Referral = 2 };

enum class RegisterError {
    TokenRequired = 0,
    TokenInvalid = 1,
    UserNotRegistered = 2,
    NicknameRequired = 3,
    NicknameTooShort = 4,
    NicknameTooLong = 5,
    NicknameTaken = 6,
    NicknameInvalidChars = 7,
    NicknameOnlyUnderscores = 8,
    NicknameContainsSpaces = 9,
    UserAlreadyRegistered = 10,
    ReferralCodeInvalid = 11,
    Unknown = 12
};

/// At most one error for each line.
using ErrorSet = std::map<InputType, RegisterError>;

/// From a message's text, lower-cased; the first match wins.
RegisterError NicknameErrorFromMessage(const QString& message);
RegisterError AccountErrorFromMessage(const QString& message);
RegisterError ReferralErrorFromMessage(const QString& message);

/// From a refusal's error code, compared exactly.
RegisterError NicknameErrorFromCode(const QString& code);
RegisterError AccountErrorFromCode(const QString& code);
RegisterError ReferralErrorFromCode(const QString& code);

/// A validation's refusal, from the first code of each field of its `errors` object, or else from its text.
ErrorSet MapRegisterErrors(const RequestResult& result);

/// The error set of a sign-in or registration failure's message.
ErrorSet ErrorsOfAuthMessage(const QString& message);

}  // namespace zovu::client::reward::windows
