#pragma once

#include <QtGlobal>
#include <map>
#include <mutex>
#include <string>

#include "platform/engine/storage/Record.h"

namespace zovu::sandbox {

/// How failed sign-ins are slowed. A handful of failures costs nothing; each one past that locks for twice as long as
/// the one before, up to a cap, so that a guesser gets a few tries a minute and a forgetful owner waits seconds.
struct ThrottleRules {
    /// Failures from one address, whatever the account, before it waits.
    int FreeFailures = 5;
    int FirstLockSeconds = 2;
    int MaxLockSeconds = 20;
    /// Failures for one account from all addresses before everyone waits for it. Each address counts only its own
    /// first `FreeFailures` for an account, so that one address cannot lock the owner out from another.
    int AccountFreeFailures = 20;
    int AccountMaxLockSeconds = 20;
    /// Failures this long after the last one are forgotten.
    int ForgetSeconds = 3600;
    ZOVU_RECORD(ThrottleRules, FreeFailures, FirstLockSeconds, MaxLockSeconds, AccountFreeFailures,
                AccountMaxLockSeconds, ForgetSeconds)
};

/// Counts failed sign-ins per address, per account, and per account from each address. Threads share it.
class SignInThrottle {
public:
    explicit SignInThrottle(ThrottleRules rules) : rules_(rules) {}

    /// Seconds that `address` must still wait before it may try `account`; 0 when it may now. `now` in seconds.
    qint64 Wait(const std::string& account, const std::string& address, qint64 now);
    void Failed(const std::string& account, const std::string& address, qint64 now);
    /// The right password: the account and the address start afresh.
    void Succeeded(const std::string& account, const std::string& address);

private:
    struct Count {
        int Failures = 0;
        qint64 LastAt = 0;
        qint64 LockedUntil = 0;
    };

    /// The count of `key` as of `now`, forgotten when it has been quiet for long enough.
    Count& At(const std::string& key, qint64 now);
    void Lock(Count& count, int freeFailures, int maxSeconds, qint64 now) const;
    void Forget(qint64 now);

    ThrottleRules rules_;
    std::mutex mutex_;
    std::map<std::string, Count> counts_;
    qint64 lastForget_ = 0;
};

}  // namespace zovu::sandbox
