#pragma once

#include <QDateTime>
#include <optional>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "platform/sandbox/Sandbox.h"
#include "tests/support/ApplicationTest.h"

namespace zovu::sandbox {

/// A real sandbox on a clock that the test moves, called over HTTPS as a client would.
class SandboxFixture : public engine::ApplicationTest {
protected:
    struct Answer {
        int Status = 0;
        nlohmann::ordered_json Body;
        std::string Text;
    };

    static constexpr const char* kWebClientId = "100000000001-zovu.sandbox.invalid";

    ~SandboxFixture() override { sandbox_.reset(); }

    /// Replaces one of the rules files of content/sandbox/ for this test.
    void WriteRules(const QString& file, const nlohmann::ordered_json& rules);
    /// Starts the sandbox, after `edit` has changed the shipped reward rules.
    void Start(const std::function<void(nlohmann::ordered_json&)>& edit = {});

    /// Sends the text as it stands, from a loopback address of its own when `source` names one.
    Answer Send(const std::string& method, const std::string& path, const std::string& text, httplib::Headers headers,
                const char* source = nullptr);
    Answer Call(const std::string& method, const std::string& path, const nlohmann::ordered_json& body = nullptr,
                const std::string& session = {}, httplib::Headers headers = {});

    /// A credential of the account, for its password.
    std::string Credential(const std::string& account, const char* source = nullptr);
    /// An ID token of the sandbox's sign-in, as the device gets it with the account's password.
    std::string IdToken(const std::string& account, const std::string& audience = kWebClientId);
    /// Registers the account with the nickname and returns its session.
    std::string Register(const std::string& account, const std::string& nickname, const std::string& referral = {});
    /// A new session of a registered account.
    std::string Login(const std::string& account);
    double Balance(const std::string& session);
    /// Blocks an account or a device ("account" or "device") in the running sandbox's database, as support would.
    void Block(const std::string& kind, const std::string& id);
    /// Reads the sandbox's database directly, as support would, without a call that would settle what is due first.
    std::vector<std::vector<std::string>> Query(const char* sql);
    /// Writes the schema version into the database while no sandbox has it open.
    void SetSchemaVersion(int version);

    ManualClock clock_{QDateTime(QDate(2030, 1, 7), QTime(12, 0), Qt::UTC)};  // a Monday
    std::optional<Sandbox> sandbox_;

private:
    QTemporaryDir data_;
    std::string url_;
    std::string certificate_;
};

inline constexpr const char* kPasswords[][2] = {
    {"alex", "apple-kite-7"}, {"mira", "river-lamp-3"}, {"sam", "cloud-fern-5"}};

}  // namespace zovu::sandbox
