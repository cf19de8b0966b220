#pragma once

#include "client/reward/windows/RewardWindows.h"
#include "tests/client/reward/backend/RewardFixture.h"

namespace zovu::client::reward::windows {

/// The reward services over those settings, with the windows' home that the game makes at start-up.
inline AdsRewardServices& ProvideRewardWindows(const RewardBackendSettings& settings = ScriptedBackendSettings()) {
    AdsRewardServices& services = engine::App().Provide<AdsRewardServices>(settings);
    RegisterRewardWindows();
    CreateRewardWindows();
    return services;
}

}  // namespace zovu::client::reward::windows
