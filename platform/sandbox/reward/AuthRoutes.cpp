/*
 * Signs players in, registers them, checks nicknames and referral codes ahead of registration, and
 * answers the balance. Login and registration share two lambdas: accountOf turns the request's ID
 * token into an account or an error code, and answerSession starts the session once the user's id
 * is known. Registration and the nickname check both go through NicknameErrors, so they judge a
 * name by the same rules. Login answers one error code, while the other auth routes answer errors
 * grouped by request field.
 */
#include <QString>
#include <optional>
#include <variant>

#include "platform/sandbox/reward/RewardBackend.h"

namespace zovu::sandbox {

namespace {

// `errors` maps the name of a request field to an array of codes, so one answer can report several
// fields.
[[noreturn]] void RefuseFields(const Json& errors) {
    throw Refusal{400, {{"errors", errors}}};
}

/// Letters that draw nothing, which would make a name that shows as blank.
bool IsFiller(uint character) {
    return character == 0x115F || character == 0x1160 || character == 0x3164 || character == 0xFFA0;
}

/// Scripts that one word may mix as their writers do: Japanese mixes kanji and kana, Korean hangul and hanja.
QChar::Script ScriptGroup(uint character) {
    const QChar::Script script = QChar::script(character);
    switch (script) {
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
        case QChar::Script_Hangul:
        // Kanji next to kana compares as Han with Han. The grouping also lets kana and hangul
        // share a word.
        case QChar::Script_Bopomofo: return QChar::Script_Han;
        default: return script;
    }
}

/// Whether the name shows as itself: it has a letter that draws, and no word of it mixes scripts, as "аlex" with a
/// Cyrillic "а" would pass for "alex".
bool ShowsAsItself(const QList<uint>& characters) {
    bool hasLetter = false;
    std::optional<QChar::Script> wordScript;
    for (const uint character : characters) {
        // Unicode classes the fillers as letters, so this test must come before the letter tests
        // below.
        if (IsFiller(character)) return false;
        if (!QChar::isLetterOrNumber(character)) {
            wordScript.reset();  // a space or an underscore ends a word
            continue;
        }
        // A digit neither counts as the letter that a name needs nor ends a word: "123" fails, and
        // Latin and Cyrillic letters with a digit between them still count as mixed.
        if (!QChar::isLetter(character)) continue;  // digits belong to every script
        hasLetter = true;
        const QChar::Script script = ScriptGroup(character);
        // Letters shared between scripts, such as the Japanese long vowel mark, fit any word and
        // do not set its script.
        if (script == QChar::Script_Common || script == QChar::Script_Inherited) continue;
        // The script is kept per word, so "alex_алекс" passes and "alexалекс" does not.
        if (wordScript && *wordScript != script) return false;
        wordScript = script;
    }
    return hasLetter;
}

}  // namespace

// Gathers all the codes that apply, so a client can show them together; only an empty name returns
// early. The result is empty for a name that may be registered at this moment.
std::vector<std::string> RewardBackend::NicknameErrors(const std::string& nickname) const {
    const QString text = QString::fromStdString(nickname);
    if (text.isEmpty()) return {"nickname_required"};
    std::vector<std::string> errors;
    // Counts code points, not UTF-16 units, so a character outside the basic plane counts once.
    const auto length = text.toUcs4().size();
    if (length < rules_.NicknameMinLength) errors.emplace_back("nickname_too_short");
    if (length > rules_.NicknameMaxLength) errors.emplace_back("nickname_too_long");
    // Looks for the lower-case form that registration stores as nickname_key, so "Alex" is taken
    // once "ALEX" exists. Both places must fold the name in the same way.
    if (!database_.Run("SELECT 1 FROM reward_users WHERE nickname_key = ?", {text.toLower().toStdString()}).empty())
        errors.emplace_back("nickname_taken");
    bool spaces = false;
    bool others = false;
    for (const uint character : text.toUcs4()) {
        if (QChar::isLetterOrNumber(character) || character == '_') continue;
        (character == ' ' ? spaces : others) = true;
    }
    // The name is not empty here, so this is true only for names such as "___". They have no
    // letter, and the test below leaves them out so that they get their own code instead of
    // nickname_invalid_chars.
    const bool onlyUnderscores = text.count('_') == text.size();
    if (others || (!onlyUnderscores && !ShowsAsItself(text.toUcs4()))) errors.emplace_back("nickname_invalid_chars");
    // "a b" is reported for its space, but "a b!" only for its invalid character.
    if (spaces && !others) errors.emplace_back("nickname_contains_spaces");
    if (onlyUnderscores) errors.emplace_back("nickname_only_underscores");
    return errors;
}

void RewardBackend::AddAuthRoutes(httplib::Server& server) {
    // Both sign-in routes answer a session and, for an old client, the advice to update.
    const auto answerSession = [this](const httplib::Request& request, httplib::Response& response, std::int64_t user) {
        // An empty RecommendedVersion turns the advice off; a negative comparison means that the
        // client is older.
        const bool recommend =
            !rules_.RecommendedVersion.empty() &&
            CompareVersions(request.get_header_value("Client-Version"), rules_.RecommendedVersion) < 0;
        Reply(response, {{"token", StartSession(user)},
                         {"update_recommended", recommend},
                         {"message", recommend ? rules_.UpdateMessage : ""}});
    };
    // The account of the request's ID token, or the reason that there is none.
    const auto accountOf = [this](const Json& body) -> std::variant<std::string, const char*> {
        // In the result a string is the account and a `const char*` is an error code. Login
        // refuses with the code at once, while registration keeps it to report with its other
        // errors.
        const std::string token = StringField(body, "GoogleIdToken");
        if (token.empty()) return "google_token_required";
        const auto claims = identity_.Verify(token, rules_.WebClientId);
        if (!claims) return "google_token_invalid";
        CheckAccount(claims->Account);
        return claims->Account;
    };

    server.Post("/api/auth/google-login", Open([=, this](const httplib::Request& request, httplib::Response& response) {
                    const Json body = ParseObject(request);
                    CheckClient(request, StringField(body, "DeviceId"));
                    const auto account = accountOf(body);
                    if (const auto* code = std::get_if<const char*>(&account)) RefuseInput(*code);
                    const auto rows = database_.Run("SELECT id FROM reward_users WHERE account = ?",
                                                    {std::get<std::string>(account)});
                    // A valid token alone does not create a user; that takes the register route.
                    if (rows.empty()) throw Refusal{404, {{"error", "user_not_registered"}}};
                    answerSession(request, response, std::stoll(rows[0][0]));
                }));

    server.Post(
        "/api/auth/register", Open([=, this](const httplib::Request& request, httplib::Response& response) {
            const Json body = ParseObject(request);
            CheckClient(request, StringField(body, "DeviceId"));
            // The token is verified before the transaction begins, so the database is not held
            // meanwhile.
            const auto account = accountOf(body);
            const std::string nickname = StringField(body, "Nickname");
            const std::string referral = StringField(body, "Referral");
            // Checks and insert in one transaction, so that two registrations cannot take one nickname.
            const std::int64_t user = database_.Transaction([&] {
                Json errors = Json::object();
                if (const auto* code = std::get_if<const char*>(&account)) {
                    errors["GoogleIdToken"] = Json::array({*code});
                } else if (!database_
                                .Run("SELECT 1 FROM reward_users WHERE account = ?", {std::get<std::string>(account)})
                                .empty()) {
                    errors["GoogleIdToken"] = Json::array({"user_already_registered"});
                }
                if (const auto nicknameErrors = NicknameErrors(nickname); !nicknameErrors.empty())
                    errors["Nickname"] = nicknameErrors;
                // The referral is optional: an empty one registers without a referrer, and only an
                // unknown code is an error.
                const auto referrer = referral.empty() ? std::nullopt : UserOfReferral(referral);
                if (!referral.empty() && !referrer) errors["Referral"] = Json::array({"referral_not_exists"});
                // Nothing has been written up to here. Past this line `account` is known to hold
                // the string, which std::get below relies on.
                if (!errors.empty()) RefuseFields(errors);

                database_.Run(
                    "INSERT INTO reward_users (account, nickname, nickname_key, referral_code, referrer, "
                    "registered_at) VALUES (?, ?, ?, ?, ?, ?)",
                    {std::get<std::string>(account), nickname, QString::fromStdString(nickname).toLower().toStdString(),
                     NewReferralCode(), referrer.value_or(0), Now()});
                // Read inside the transaction, before another insert on the connection can replace
                // the id.
                return std::stoll(database_.Run("SELECT last_insert_rowid()")[0][0]);
            });
            answerSession(request, response, user);
        }));

    server.Post("/api/auth/validate-nickname",
                Open([this](const httplib::Request& request, httplib::Response& response) {
                    // The answer reserves nothing: the name can be taken before the player
                    // registers, so registration checks it again.
                    const auto errors = NicknameErrors(StringField(ParseObject(request), "Nickname"));
                    if (!errors.empty()) RefuseFields({{"Nickname", errors}});
                    Reply(response, Json::object());
                }));

    server.Post("/api/auth/validate-referral",
                Open([this](const httplib::Request& request, httplib::Response& response) {
                    const std::string code = StringField(ParseObject(request), "Referral");
                    // Unlike in registration, an empty code is an error here.
                    if (code.empty() || !UserOfReferral(code))
                        RefuseFields({{"Referral", Json::array({"referral_not_exists"})}});
                    Reply(response, Json::object());
                }));

    server.Get("/api/user/balance", Authorized([this](const Caller& caller, const auto&, httplib::Response& response) {
                   Reply(response, {{"crystals", Crystals(Balance(caller.User))}, {"rates", RatesJson()}});
               }));
}

}  // namespace zovu::sandbox
