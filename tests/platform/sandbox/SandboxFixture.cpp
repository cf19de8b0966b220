/*
 * Runs a sandbox inside the test and talks to it over HTTPS, or reads and writes its SQLite file
 * directly. Start comes first: it sets the URL and the certificate path that Send needs for a
 * request. Call adds headers and a JSON body and hands over to Send. The sign-in helpers form a
 * chain: Credential trades a password for a credential, IdToken trades that for an ID token, and
 * Register and Login trade the ID token for a session.
 */
#include "tests/platform/sandbox/SandboxFixture.h"

#include <QUrl>

#include <arpa/inet.h>
#include <gmock/gmock.h>

#include "platform/engine/storage/Content.h"
#include "platform/engine/storage/Files.h"
#include "platform/sandbox/Database.h"

namespace zovu::sandbox {

void SandboxFixture::Start(const std::function<void(nlohmann::ordered_json&)>& edit) {
    if (edit) {
        QFile file(engine::ContentPath("sandbox/Rewards.json"));
        // A failed assertion returns from Start before the sandbox exists; the test body itself is
        // not stopped by it.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        auto rules = nlohmann::ordered_json::parse(file.readAll().toStdString());
        edit(rules);
        WriteContent("sandbox/Rewards.json", QByteArray::fromStdString(rules.dump()));
    }
    // emplace destroys a sandbox that still runs before it builds the next one. A second Start
    // therefore works on the same data folder, with whatever the first one left there.
    sandbox_.emplace(SandboxSettings{.DataFolder = data_.path(), .Now = clock_.AsClock()});
    url_ = sandbox_->Url().toStdString();
    certificate_ = sandbox_->CertificatePath().toStdString();
}

SandboxFixture::Answer SandboxFixture::Call(const std::string& method, const std::string& path,
                                            const nlohmann::ordered_json& body, const std::string& session,
                                            httplib::Headers headers) {
    // The headers are a multimap, so emplace would put a second version beside the one that a
    // caller passed.
    if (!headers.count("Client-Version")) headers.emplace("Client-Version", "1.0.0");
    if (!session.empty()) headers.emplace("Authorization", "Bearer " + session);
    // A null body has to become empty text here, since dump() would write the word null.
    return Send(method, path, body.is_null() ? "" : body.dump(), headers);
}

void SandboxFixture::WriteRules(const QString& file, const nlohmann::ordered_json& rules) {
    WriteContent("sandbox/" + file, QByteArray::fromStdString(rules.dump()));
}

SandboxFixture::Answer SandboxFixture::Send(const std::string& method, const std::string& path, const std::string& text,
                                            httplib::Headers headers, const char* source) {
    httplib::SSLClient client("127.0.0.1", QUrl(QString::fromStdString(url_)).port());
    if (source) {
        // The callback runs on the new socket before it connects, which is when a source address
        // can still be chosen. The port stays zero, so the system picks a free one.
        client.set_socket_options([source](socket_t socket) {
            sockaddr_in address{.sin_family = AF_INET};
            inet_pton(AF_INET, source, &address.sin_addr);
            bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        });
    }
    client.set_ca_cert_path(certificate_.c_str());
    client.enable_server_certificate_verification(true);
    const char* type = "application/json; charset=utf-8";
    httplib::Result result = method == "GET"   ? client.Get(path, headers)
                             : method == "PUT" ? client.Put(path, headers, text, type)
                                               : client.Post(path, headers, text, type);
    // Status 0 means that no HTTP answer came, for instance because the connection was closed.
    // Tests compare against it.
    if (!result) return {.Status = 0};
    Answer answer{.Status = result->status, .Text = result->body};
    // With exceptions off, text that is not JSON, such as the empty body of a 204, gives a
    // discarded value instead of throwing. Text still holds the raw answer.
    answer.Body = nlohmann::ordered_json::parse(result->body, nullptr, false);
    return answer;
}

std::string SandboxFixture::Credential(const std::string& account, const char* source) {
    std::string password;
    for (const auto& [id, secret] : kPasswords) {
        if (account == id) password = secret;
    }
    const nlohmann::ordered_json body = {{"account", account}, {"password", password}};
    // Call has no parameter for the source address, so this goes through Send.
    const auto credential = Send("POST", "/signin/password", body.dump(), {}, source);
    EXPECT_EQ(credential.Status, 200) << credential.Text;
    return credential.Body.value("credential", "");
}

std::string SandboxFixture::IdToken(const std::string& account, const std::string& audience) {
    const auto token = Call("POST", "/signin/token",
                            {{"account", account}, {"credential", Credential(account)}, {"audience", audience}});
    EXPECT_EQ(token.Status, 200) << token.Text;
    return token.Body.value("idToken", "");
}

std::string SandboxFixture::Register(const std::string& account, const std::string& nickname,
                                     const std::string& referral) {
    const auto answer = Call("POST", "/api/auth/register",
                             {{"GoogleIdToken", IdToken(account)},
                              {"Nickname", nickname},
                              {"Referral", referral},
                              {"DeviceId", "device-" + account}});
    EXPECT_EQ(answer.Status, 200) << answer.Text;
    return answer.Body.value("token", "");
}

std::string SandboxFixture::Login(const std::string& account) {
    const auto answer = Call("POST", "/api/auth/google-login", {{"GoogleIdToken", IdToken(account)}, {"DeviceId", ""}});
    EXPECT_EQ(answer.Status, 200) << answer.Text;
    return answer.Body.value("token", "");
}

double SandboxFixture::Balance(const std::string& session) {
    // The fallback of -1 keeps an answer without a balance apart from a balance of zero.
    return Call("GET", "/api/user/balance", nullptr, session).Body.value("crystals", -1.0);
}

void SandboxFixture::Block(const std::string& kind, const std::string& id) {
    // A second connection to the file that the running sandbox uses, closed again when this
    // function returns.
    Database database(data_.filePath("sandbox.db").toStdString());
    database.Run("INSERT OR IGNORE INTO reward_blocks VALUES (?, ?)", {kind, id});
}

std::vector<std::vector<std::string>> SandboxFixture::Query(const char* sql) {
    return Database(data_.filePath("sandbox.db").toStdString()).Run(sql);
}

void SandboxFixture::SetSchemaVersion(int version) {
    Database database(data_.filePath("sandbox.db").toStdString());
    database.Run(("PRAGMA user_version = " + std::to_string(version)).c_str());
}

}  // namespace zovu::sandbox
