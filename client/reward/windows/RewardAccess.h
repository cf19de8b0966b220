#pragma once

#include <QString>

#include "client/reward/backend/AdsRewardServices.h"
#include "client/reward/backend/AdsRewardSettings.h"
#include "client/reward/backend/GoogleTokenManager.h"

namespace zovu::client::reward::windows {

/// The account's token manager of the running game, or null while the reward feature is off.
inline GoogleTokenManager* GoogleTokens() {
    return GoogleTokenManager::Instance();
}

/// The install's referral code; empty when there is none.
inline QString InstallReferral() {
    const AdsRewardServices* services = engine::App().Find<AdsRewardServices>();
    return services ? services->ReferrerChannel().Referral : QString();
}

}  // namespace zovu::client::reward::windows
