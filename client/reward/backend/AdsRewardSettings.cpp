/*
 * Keeps one flag fixed at construction and finds the live settings object through the
 * AdsRewardServices lookup, so callers need no pointer.
 */
#include "client/reward/backend/AdsRewardSettings.h"

#include "client/reward/backend/AdsRewardServices.h"

namespace zovu::client::reward {

AdsRewardSettings::AdsRewardSettings(bool isBalanceHidden) : isBalanceHidden_(isBalanceHidden) {}

AdsRewardSettings::~AdsRewardSettings() = default;

AdsRewardSettings* AdsRewardSettings::Instance() {
    return AdsRewardServices::Find<AdsRewardSettings>();
}

}  // namespace zovu::client::reward
