/*
 * Tests the sandbox's sign-in from password to saved game, over its HTTP routes. A password buys a
 * long-lived credential, a credential buys a short-lived token for one audience, and that token
 * opens either the game's login or the saved games, depending on its audience. The tests move the
 * fixture's clock by hand to reach expiry and to space out guesses. Refusals are told apart by
 * status, so the exact codes matter here.
 */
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
    // Flips the lowest bit of a character just before the first dot, so 'B' becomes 'C', and
    // leaves the length and the signature after the dot as they were. The token needs a dot with
    // at least three characters before it. It is taken by value, so the caller can go on using the
    // good one.
    std::string Altered(std::string token) {
        token[token.find('.') - 3] ^= 1;
        return token;
    }
};

TEST_F(IdentityTest, APasswordBuysACredentialThatBuysTokensForKnownAudiencesOnly) {
    EXPECT_EQ(Call("POST", "/signin/password", {{"account", "alex"}, {"password", "wrong"}}).Status, 401);
    EXPECT_EQ(Call("POST", "/signin/password", {{"account", "nobody"}, {"password", "apple-kite-7"}}).Status, 401);
    // The password is right, but for another account; the answer is the same as for a wrong
    // password or an unknown account.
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
    // The credential is good and the audience is not, hence 400; the 401s below are for
    // credentials that do not hold.
    EXPECT_EQ(token("alex", secret, "someone-else"), 400);
    EXPECT_EQ(token("mira", secret, kWebClientId), 401);  // another account's credential
    // The right secret with one more character, so comparing just the first 64 would wrongly let
    // it pass.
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
    // Account, audience and expiry would all do, as 9999999999 seconds lie far beyond the test's
    // clock; what fails is the signature, which was not made by the sandbox.
    EXPECT_EQ(Login(Base64UrlEncode(R"({"sub":"alex","aud":")" + std::string(kWebClientId) + R"(","exp":9999999999})") +
                    ".AAAA"),
              400);
    // The same token signed in above, so the passing of time alone makes the difference.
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
    // The other account has a valid token but no saved game of its own, so it gets an empty 204
    // and not the first account's bytes.
    EXPECT_EQ(send("GET", IdToken("mira", "zovu-saved-games")).Status, 204);

    // In order: a token meant for the game's login, one with a changed payload, one without a
    // signature, and none at all.
    for (const std::string& wrong : {IdToken("alex"), Altered(alex), std::string("sandbox.alex"), std::string()}) {
        EXPECT_EQ(send("GET", wrong).Status, 401);
        EXPECT_EQ(send("PUT", wrong, "stolen").Status, 401);
    }
    clock_.Advance(3601);
    EXPECT_EQ(send("GET", alex).Status, 401);
    // A fresh token still reads the first content, so none of the refused PUTs has written
    // "stolen".
    EXPECT_EQ(send("GET", IdToken("alex", "zovu-saved-games")).Text, "progress");
}

TEST_F(IdentityTest, AGuesserIsSlowedToAFewTriesAMinuteWhileTheOwnerSignsInFromElsewhere) {
    const auto guess = [&](const char* account, const char* password, const char* source) {
        return Send("POST", "/signin/password", Json{{"account", account}, {"password", password}}.dump(), {}, source);
    };
    // Counts the guesses whose password was really checked (401), as opposed to those turned away
    // beforehand (429).
    int weighed = 0;
    for (int index = 0; index < 300; ++index) {
        const auto answer = guess("alex", "guess", "127.0.0.2");
        if (answer.Status == 401) {
            ++weighed;
        } else {
            ASSERT_EQ(answer.Status, 429);
            EXPECT_GT(answer.Body["retryAfter"].get<int>(), 0);
        }
        clock_.Advance(1);  // 300 guesses in five minutes
    }
    EXPECT_GE(weighed, 5);
    // The upper bound is 5 + 15 + 4 = 24 of the 300 guesses.
    EXPECT_LE(weighed, 5 + 5 * 3 + 4);  // a handful, then a few a minute
    EXPECT_EQ(guess("alex", "apple-kite-7", "127.0.0.2").Status, 429);
    EXPECT_EQ(guess("mira", "river-lamp-3", "127.0.0.2").Status, 429);  // the address waits, whatever it asks
    // The right password works at once from another address, so guessing at an account does not
    // lock its owner out.
    EXPECT_EQ(guess("alex", "apple-kite-7", "127.0.0.3").Status, 200);

    // An unknown account is slowed in the same way, so that the answers tell nothing of which accounts exist.
    for (int index = 0; index < 5; ++index) EXPECT_EQ(guess("nobody", "guess", "127.0.0.4").Status, 401);
    // The clock stands still here, so no new tries are earned: the sixth guess is still weighed
    // and the seventh is not.
    EXPECT_EQ(guess("nobody", "guess", "127.0.0.4").Status, 401);
    EXPECT_EQ(guess("nobody", "guess", "127.0.0.4").Status, 429);
}

TEST_F(IdentityTest, ACredentialLastsUntilItGoesUnusedOrIsEnded) {
    const auto token = [&](const std::string& account, const std::string& credential) {
        return Call("POST", "/signin/token",
                    {{"account", account}, {"credential", credential}, {"audience", kWebClientId}})
            .Status;
    };
    const auto list = [&](const std::string& credential) {
        return Call("POST", "/signin/credentials", {{"account", "alex"}, {"credential", credential}});
    };
    // 90 days are 7,776,000 seconds. The steps below stop one second short of that and then land
    // exactly on it, which shows that the last second no longer counts.
    constexpr qint64 kIdle = 90LL * 24 * 3600;
    const std::string phone = Credential("alex");
    clock_.Advance(kIdle - 1);
    EXPECT_EQ(token("alex", phone), 200);  // used, so it lasts another 90 days from now
    const std::string tablet = Credential("alex");
    const std::string forgotten = Credential("alex");
    clock_.Advance(kIdle - 1);
    EXPECT_EQ(token("alex", phone), 200);
    EXPECT_EQ(token("alex", tablet), 200);
    // The forgotten credential has now been idle for exactly kIdle, while the phone's and the
    // tablet's were used a second ago.
    clock_.Advance(1);
    EXPECT_EQ(token("alex", forgotten), 401);
    EXPECT_EQ(token("alex", forgotten), 401);

    // The phone sees both, and ends the tablet's.
    const auto listed = list(phone);
    ASSERT_EQ(listed.Status, 200) << listed.Text;
    // Two and not three, as the expired credential is no longer listed.
    ASSERT_EQ(listed.Body["credentials"].size(), 2u);
    const Json& first = listed.Body["credentials"][0];
    const Json& second = listed.Body["credentials"][1];
    EXPECT_TRUE(first["current"].get<bool>());
    EXPECT_FALSE(second["current"].get<bool>());
    // The phone's credential was made before the clock moved, so it comes first and bears the
    // starting time; its later use did not change that.
    EXPECT_EQ(first["createdAt"], "2030-01-07T12:00:00.000Z");
    const Json end = {{"account", "alex"}, {"credential", phone}, {"id", second["id"]}};
    EXPECT_EQ(Call("POST", "/signin/credentials/end",
                   {{"account", "mira"}, {"credential", Credential("mira")}, {"id", second["id"]}})
                  .Status,
              404);  // another account's
    EXPECT_EQ(Call("POST", "/signin/credentials/end", end).Status, 200);
    // The credential is already gone, so ending it again finds nothing.
    EXPECT_EQ(Call("POST", "/signin/credentials/end", end).Status, 404);
    EXPECT_EQ(token("alex", tablet), 401);
    EXPECT_EQ(list(tablet).Status, 401);

    // A sign-out ends the device's own.
    EXPECT_EQ(Call("POST", "/signin/signout", {{"account", "alex"}, {"credential", phone}}).Status, 200);
    EXPECT_EQ(token("alex", phone), 401);
    EXPECT_EQ(list(phone).Status, 401);
}

}  // namespace
}  // namespace zovu::sandbox
