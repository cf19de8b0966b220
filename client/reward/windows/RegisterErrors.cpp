/*
 * Translates the backend's refusals into at most one RegisterError for each line of the
 * registration window. Structured bodies are read field by field and their codes compared exactly.
 * Plain texts are searched for words, after the text itself has shown which line it concerns. The
 * tables pair each code or word with its error, and whatever they do not hold becomes Unknown.
 */
#include "client/reward/windows/RegisterErrors.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zovu::client::reward::windows {

namespace {

struct CodeError {
    const char* Code;
    RegisterError Error;
};

// Full codes, for exact comparison: "nickname_taken" matches, while "Nickname_Taken" gives
// Unknown.
constexpr CodeError kNicknameCodes[] = {
    {"nickname_required", RegisterError::NicknameRequired},
    {"nickname_too_short", RegisterError::NicknameTooShort},
    {"nickname_too_long", RegisterError::NicknameTooLong},
    {"nickname_taken", RegisterError::NicknameTaken},
    {"nickname_invalid_chars", RegisterError::NicknameInvalidChars},
    {"nickname_only_underscores", RegisterError::NicknameOnlyUnderscores},
    {"nickname_contains_spaces", RegisterError::NicknameContainsSpaces},
};

// The words carry no "nickname" prefix, so they mean something only once the message is known to
// concern the nickname. "google_token_required" searched here would give NicknameRequired, which
// is why the account has its own table.
constexpr CodeError kNicknameWords[] = {
    {"required", RegisterError::NicknameRequired},
    {"too_short", RegisterError::NicknameTooShort},
    {"too_long", RegisterError::NicknameTooLong},
    {"taken", RegisterError::NicknameTaken},
    {"invalid_chars", RegisterError::NicknameInvalidChars},
    {"only_underscores", RegisterError::NicknameOnlyUnderscores},
    {"contains_spaces", RegisterError::NicknameContainsSpaces},
};

constexpr CodeError kAccountCodes[] = {
    {"google_token_required", RegisterError::TokenRequired},
    {"google_token_invalid", RegisterError::TokenInvalid},
    {"user_already_registered", RegisterError::UserAlreadyRegistered},
};

constexpr CodeError kAccountWords[] = {
    {"required", RegisterError::TokenRequired},
    {"invalid", RegisterError::TokenInvalid},
    {"already_registered", RegisterError::UserAlreadyRegistered},
};

// N is deduced from the array, so a table can grow without a count being kept beside it.
template <std::size_t N>
RegisterError Exactly(const QString& code, const CodeError (&table)[N]) {
    for (const CodeError& entry : table) {
        if (code == QLatin1String(entry.Code)) return entry.Error;
    }
    return RegisterError::Unknown;
}

// The table's order decides, not the position in the text: a message with both "too_long" and
// "required" gives NicknameRequired, because "required" stands first in kNicknameWords. The words
// must be lower-case, as they are compared with a lower-cased message.
template <std::size_t N>
RegisterError Containing(const QString& message, const CodeError (&table)[N]) {
    const QString lower = message.toLower();
    for (const CodeError& entry : table) {
        if (lower.contains(QLatin1String(entry.Code))) return entry.Error;
    }
    return RegisterError::Unknown;
}

/// The first code of a field's list; empty when the field holds no list, an empty one, or no text first.
QString FirstCode(const QJsonValue& field) {
    if (!field.isArray()) return {};
    const QJsonArray codes = field.toArray();
    if (codes.isEmpty() || !codes.first().isString()) return {};
    return codes.first().toString();
}

}  // namespace

RegisterError NicknameErrorFromMessage(const QString& message) {
    return Containing(message, kNicknameWords);
}

RegisterError AccountErrorFromMessage(const QString& message) {
    return Containing(message, kAccountWords);
}

// "referral_not_exists" matches through "not_exists".
RegisterError ReferralErrorFromMessage(const QString& message) {
    const QString lower = message.toLower();
    if (lower.contains("not_exists") || lower.contains("invalid")) return RegisterError::ReferralCodeInvalid;
    return RegisterError::Unknown;
}

RegisterError NicknameErrorFromCode(const QString& code) {
    return Exactly(code, kNicknameCodes);
}

RegisterError AccountErrorFromCode(const QString& code) {
    return Exactly(code, kAccountCodes);
}

RegisterError ReferralErrorFromCode(const QString& code) {
    return code == "referral_not_exists" ? RegisterError::ReferralCodeInvalid : RegisterError::Unknown;
}

// An empty set means that no line could be blamed, not that the request succeeded; callers check
// the result for success themselves.
ErrorSet MapRegisterErrors(const RequestResult& result) {
    const QString message = result.Message();
    if (message.isEmpty()) return {};

    // Text that is not JSON parses to a null document, so `errors` stays null and the search of
    // the plain text below takes over.
    const QJsonDocument document = QJsonDocument::fromJson(message.toUtf8());
    const QJsonValue errors = document.isObject() ? document.object().value("errors") : QJsonValue();
    // Once `errors` is an object, its fields alone decide.
    // {"errors":{"Nickname":["nickname_taken","nickname_too_long"]}} gives Nickname with
    // NicknameTaken, and fields of other names add nothing. If no field yields a code, the set
    // returns empty without the text search.
    if (errors.isObject()) {
        ErrorSet set;
        const QJsonObject fields = errors.toObject();
        for (auto field = fields.begin(); field != fields.end(); ++field) {
            const QString code = FirstCode(field.value());
            if (code.isEmpty()) continue;
            if (field.key() == "Nickname") set.try_emplace(InputType::Nickname, NicknameErrorFromCode(code));
            if (field.key() == "GoogleIdToken") set.try_emplace(InputType::Google, AccountErrorFromCode(code));
            if (field.key() == "Referral") set.try_emplace(InputType::Referral, ReferralErrorFromCode(code));
        }
        return set;
    }

    const QString lower = message.toLower();
    // The first line named wins, so a text that mentions both the nickname and the token marks
    // only the nickname.
    if (lower.contains("nickname")) return {{InputType::Nickname, NicknameErrorFromMessage(message)}};
    if (lower.contains("google") || lower.contains("token")) {
        return {{InputType::Google, AccountErrorFromMessage(message)}};
    }
    if (lower.contains("referral")) return {{InputType::Referral, ReferralErrorFromMessage(message)}};
    return {};
}

ErrorSet ErrorsOfAuthMessage(const QString& message) {
    const QString lower = message.toLower();
    if (lower.contains("nickname")) return {{InputType::Nickname, NicknameErrorFromMessage(message)}};
    if (lower.contains("google") || lower.contains("token")) {
        return {{InputType::Google, AccountErrorFromMessage(message)}};
    }
    // This code holds neither "google" nor "token", so the test above cannot catch it and it needs
    // its own.
    if (lower.contains("user_already_registered")) return {{InputType::Google, RegisterError::UserAlreadyRegistered}};
    if (lower.contains("referral_not_exists")) return {{InputType::Referral, RegisterError::ReferralCodeInvalid}};
    return {};
}

}  // namespace zovu::client::reward::windows
