#pragma once

#include <QString>

namespace zovu::client::reward {

/// Whether the reward feature hides the crystals won from ads until the balance roulette pays them out.
class AdsRewardSettings {
public:
    explicit AdsRewardSettings(bool isBalanceHidden);
    ~AdsRewardSettings();
    AdsRewardSettings(const AdsRewardSettings&) = delete;
    AdsRewardSettings& operator=(const AdsRewardSettings&) = delete;

    /// The first one made, while it lives; a later one is ignored.
    static AdsRewardSettings* Instance();

    bool IsBalanceHidden() const { return isBalanceHidden_; }

private:
    bool isBalanceHidden_;
};

/// The referral code that the game was installed with, in memory only; empty until the referrer capture sets it.
struct SO_ReferrerChannel {
    QString Referral;
};

}  // namespace zovu::client::reward
