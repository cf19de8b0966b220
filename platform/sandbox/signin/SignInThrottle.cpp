/*
 * Keeps one map of failure counts under three kinds of key: the address, the account, and the pair
 * of both. Wait reads the locks, while Failed and Succeeded record how an attempt ended. These
 * three take the mutex, and At, Lock and Forget rely on their caller holding it, since the mutex
 * is not recursive.
 */
#include "platform/sandbox/signin/SignInThrottle.h"

#include <algorithm>

namespace zovu::sandbox {

namespace {

std::string AddressKey(const std::string& address) {
    return "address " + address;
}
std::string AccountKey(const std::string& account) {
    return "account " + account;
}
std::string PairKey(const std::string& account, const std::string& address) {
    return "pair " + address + " " + account;
}

}  // namespace

SignInThrottle::Count& SignInThrottle::At(const std::string& key, qint64 now) {
    Count& count = counts_[key];
    // Forget runs from Wait and at most once a minute, so an old count may still be in the map and
    // has to be reset here.
    if (count.Failures > 0 && now - count.LastAt >= rules_.ForgetSeconds && now >= count.LockedUntil) count = {};
    return count;
}

qint64 SignInThrottle::Wait(const std::string& account, const std::string& address, qint64 now) {
    const std::scoped_lock lock(mutex_);
    Forget(now);
    qint64 until = 0;
    // Looks keys up without adding them, so that asking leaves no counts behind. The pair has no
    // lock of its own and is not asked.
    for (const std::string& key : {AddressKey(address), AccountKey(account)}) {
        if (const auto found = counts_.find(key); found != counts_.end())
            until = std::max(until, found->second.LockedUntil);
    }
    return std::max<qint64>(0, until - now);
}

// With the default rules for an address, failures 1 to 5 cost nothing, the 6th locks for 2
// seconds, then 4, 8 and 16, and from the 10th on the cap of 20 holds.
void SignInThrottle::Lock(Count& count, int freeFailures, int maxSeconds, qint64 now) const {
    ++count.Failures;
    count.LastAt = now;
    const int past = count.Failures - freeFailures;
    if (past <= 0) return;
    // Doubling from the first lock; the shift stays small, since the cap comes within a few dozen doublings.
    const qint64 seconds = std::min<qint64>(maxSeconds, qint64{rules_.FirstLockSeconds} << std::min(past - 1, 30));
    count.LockedUntil = std::max(count.LockedUntil, now + seconds);
}

void SignInThrottle::Failed(const std::string& account, const std::string& address, qint64 now) {
    const std::scoped_lock lock(mutex_);
    Lock(At(AddressKey(address), now), rules_.FreeFailures, rules_.MaxLockSeconds, now);
    Count& pair = At(PairKey(account, address), now);
    ++pair.Failures;
    pair.LastAt = now;
    // The sixth failure of one address for an account no longer reaches the account's count. By
    // default four addresses can use up its 20 free failures, and a fifth address's first failure
    // locks it.
    if (pair.Failures <= rules_.FreeFailures)
        Lock(At(AccountKey(account), now), rules_.AccountFreeFailures, rules_.AccountMaxLockSeconds, now);
}

void SignInThrottle::Succeeded(const std::string& account, const std::string& address) {
    const std::scoped_lock lock(mutex_);
    // The account's pairs with other addresses stay, so an address that has used up its share
    // still adds nothing to the fresh count.
    for (const std::string& key : {AddressKey(address), AccountKey(account), PairKey(account, address)})
        counts_.erase(key);
}

void SignInThrottle::Forget(qint64 now) {
    // Once a minute at most, so that the counts of many addresses cannot pile up and no call pays for all of them.
    if (now - lastForget_ < 60) return;
    lastForget_ = now;
    std::erase_if(counts_, [&](const auto& entry) {
        // The same test as in At, so that a count behaves alike whether it was swept or reset
        // there.
        return now - entry.second.LastAt >= rules_.ForgetSeconds && now >= entry.second.LockedUntil;
    });
}

}  // namespace zovu::sandbox
