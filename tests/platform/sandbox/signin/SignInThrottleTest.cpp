#include <gmock/gmock.h>

#include "platform/sandbox/signin/SignInThrottle.h"

namespace zovu::sandbox {
namespace {

/// Fails as soon as it may, from `address`, until `until`; gives the times of the failures.
std::vector<qint64> FailWheneverAllowed(SignInThrottle& throttle, const std::string& account,
                                        const std::string& address, qint64 from, qint64 until) {
    std::vector<qint64> times;
    for (qint64 now = from; now < until; ++now) {
        if (throttle.Wait(account, address, now) > 0) continue;
        throttle.Failed(account, address, now);
        times.push_back(now);
    }
    return times;
}

TEST(SignInThrottleTest, LocksAnAddressLongerAndLongerUpToItsCap) {
    SignInThrottle throttle({});
    EXPECT_THAT(FailWheneverAllowed(throttle, "alex", "a", 0, 120),
                testing::ElementsAre(0, 1, 2, 3, 4, 5, 7, 11, 19, 35, 55, 75, 95, 115));
    EXPECT_EQ(throttle.Wait("alex", "a", 115), 20);
    EXPECT_EQ(throttle.Wait("sam", "a", 115), 20);
    EXPECT_EQ(throttle.Wait("alex", "b", 115), 0);
    // Forgotten an hour after the last failure.
    EXPECT_EQ(throttle.Wait("alex", "a", 115 + 3600), 0);
    throttle.Failed("alex", "a", 115 + 3600);
    EXPECT_EQ(throttle.Wait("alex", "a", 115 + 3600), 0);
}

TEST(SignInThrottleTest, ManyAddressesLockTheAccountForEveryoneButNotForLong) {
    SignInThrottle throttle({});
    // Each address counts only its first five failures for the account.
    for (const char* address : {"a", "b", "c"}) FailWheneverAllowed(throttle, "alex", address, 0, 600);
    EXPECT_EQ(throttle.Wait("alex", "owner", 600), 0);
    FailWheneverAllowed(throttle, "alex", "d", 600, 605);
    EXPECT_EQ(throttle.Wait("alex", "owner", 604), 0);  // the twentieth
    throttle.Failed("alex", "e", 605);
    EXPECT_EQ(throttle.Wait("alex", "owner", 605), 2);
    EXPECT_EQ(throttle.Wait("mira", "owner", 605), 0);
    for (int index = 0; index < 50; ++index) throttle.Failed("alex", "f" + std::to_string(index), 610);
    EXPECT_EQ(throttle.Wait("alex", "owner", 610), 20);

    // The right password clears the account and the address.
    throttle.Succeeded("alex", "owner");
    EXPECT_EQ(throttle.Wait("alex", "owner", 610), 0);
}

}  // namespace
}  // namespace zovu::sandbox
