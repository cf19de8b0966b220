/*
 * Checks the quota of saved games over HTTPS with an ID token as the bearer, under limits of two
 * names and ten bytes for an account.
 */
#include "tests/platform/sandbox/SandboxFixture.h"

namespace zovu::sandbox {
namespace {

using Json = nlohmann::ordered_json;

class SavedGameRoutesTest : public SandboxFixture {
protected:
    SavedGameRoutesTest() {
        // Written before Start, so that the sandbox comes up with these small limits.
        WriteRules("SavedGames.json", {{"MaxNames", 2}, {"MaxBytes", 10}});
        Start();
        token_ = IdToken("alex", "zovu-saved-games");
    }

    Answer Put(const std::string& name, const std::string& bytes) {
        return Send("PUT", "/saved-games/" + name, bytes, {{"Authorization", "Bearer " + token_}});
    }
    std::string Get(const std::string& name) {
        return Send("GET", "/saved-games/" + name, "", {{"Authorization", "Bearer " + token_}}).Text;
    }

    std::string token_;
};

TEST_F(SavedGameRoutesTest, AnAccountKeepsNoMoreNamesAndBytesThanItsQuota) {
    EXPECT_EQ(Put("a", "12345").Status, 204);
    EXPECT_EQ(Put("b", "123").Status, 204);
    // Only the count of names refuses this: 5 + 3 + 1 = 9 bytes would fit into 10.
    const Answer third = Put("c", "1");
    EXPECT_EQ(third.Status, 507);
    EXPECT_EQ(third.Body["error"], "saved_games_full");
    EXPECT_EQ(Put("b", "12345").Status, 204);  // a name replaced counts once
    // The new size replaces the old one in the sum: 5 + 5 = 10 just fitted, 5 + 6 = 11 does not.
    EXPECT_EQ(Put("b", "123456").Status, 507);
    EXPECT_EQ(Get("b"), "12345");  // a refused write leaves what was there
    EXPECT_EQ(Get("c"), "");

    // Each account has a quota of its own.
    token_ = IdToken("mira", "zovu-saved-games");
    EXPECT_EQ(Put("c", "1234567890").Status, 204);
}

}  // namespace
}  // namespace zovu::sandbox
