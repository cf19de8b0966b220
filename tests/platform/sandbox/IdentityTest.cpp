#include "platform/sandbox/Secrets.h"
#include "tests/platform/sandbox/SandboxFixture.h"

namespace zovu::sandbox {
namespace {

using Json = nlohmann::ordered_json;

class IdentityTest : public SandboxFixture {
protected:
    IdentityTest() { Start(); }

    int Login(const std::string& idToken) {
        return Call("POST", "/api/auth/google-login", {{"GoogleIdToken", idToken}, {"DeviceId", ""}}).Status;
    }
    std::string Altered(std::string token) {
        token[token.find('.') - 3] ^= 1;
        return token;
    }
};

TEST_F(IdentityTest, APasswordBuysACredentialThatBuysTokensForKnownAudiencesOnly) {
    EXPECT_EQ(Call("POST", "/signin/password", {{"account", "alex"}, {"password", "wrong"}}).Status, 401);
    EXPECT_EQ(Call("POST", "/signin/password", {{"account", "nobody"}, {"password", "apple-kite-7"}}).Status, 401);
    EXPECT_EQ(Call("POST", "/signin/password", {{"account", "mira"}, {"password", "apple-kite-7"}}).Status, 401);
    const auto credential = Call("POST", "/signin/password", {{"account", "alex"}, {"password", "apple-kite-7"}});
    ASSERT_EQ(credential.Status, 200);
    const std::string secret = credential.Body["credential"];
    EXPECT_EQ(secret.size(), 64u);

    const auto token = [&](const std::string& account, const std::string& value, const std::string& audience) {
        return Call("POST", "/signin/token", {{"account", account}, {"credential", value}, {"audience", audience}})
            .Status;
    };
    EXPECT_EQ(token("alex", secret, kWebClientId), 200);
    EXPECT_EQ(token("alex", secret, "zovu-saved-games"), 200);
    EXPECT_EQ(token("alex", secret, "someone-else"), 400);
    EXPECT_EQ(token("mira", secret, kWebClientId), 401);  // another account's credential
    EXPECT_EQ(token("alex", secret + "0", kWebClientId), 401);
    EXPECT_EQ(token("alex", "", kWebClientId), 401);
}

TEST_F(IdentityTest, OnlyAnUnalteredUnexpiredTokenOfTheGamesAudienceSignsIn) {
    Register("alex", "alex_1");
    const std::string good = IdToken("alex");
    EXPECT_EQ(Login(good), 200);
    EXPECT_EQ(Login(Altered(good)), 400);
    EXPECT_EQ(Login(IdToken("alex", "zovu-saved-games")), 400);
    EXPECT_EQ(Login("sandbox.alex"), 400);
    EXPECT_EQ(Login(Base64UrlEncode(R"({"sub":"alex","aud":")" + std::string(kWebClientId) + R"(","exp":9999999999})") +
                    ".AAAA"),
              400);
    clock_.Advance(3601);
    EXPECT_EQ(Login(good), 400);
    const auto answer = Call("POST", "/api/auth/google-login", {{"GoogleIdToken", good}});
    EXPECT_EQ(answer.Body, Json({{"error", "google_token_invalid"}}));
}

TEST_F(IdentityTest, ASavedGameOpensOnlyToItsOwnAccountsUnexpiredTokenForTheSavedGames) {
    const auto send = [&](const char* method, const std::string& token, const std::string& bytes = {}) {
        return Send(method, "/saved-games/Game", bytes, {{"Authorization", "Bearer " + token}});
    };
    const std::string alex = IdToken("alex", "zovu-saved-games");
    EXPECT_EQ(send("PUT", alex, "progress").Status, 204);
    EXPECT_EQ(send("GET", alex).Text, "progress");
    EXPECT_EQ(send("GET", IdToken("mira", "zovu-saved-games")).Status, 204);

    for (const std::string& wrong : {IdToken("alex"), Altered(alex), std::string("sandbox.alex"), std::string()}) {
        EXPECT_EQ(send("GET", wrong).Status, 401);
        EXPECT_EQ(send("PUT", wrong, "stolen").Status, 401);
    }
    clock_.Advance(3601);
    EXPECT_EQ(send("GET", alex).Status, 401);
    EXPECT_EQ(send("GET", IdToken("alex", "zovu-saved-games")).Text, "progress");
}

}  // namespace
}  // namespace zovu::sandbox
