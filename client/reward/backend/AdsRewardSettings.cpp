#include "client/reward/backend/AdsRewardSettings.h"

namespace zovu::client::reward {

namespace {

AdsRewardSettings* instance = nullptr;

}  // namespace

AdsRewardSettings::AdsRewardSettings(bool isBalanceHidden) : isBalanceHidden_(isBalanceHidden) {
    if (!instance) instance = this;
}

AdsRewardSettings::~AdsRewardSettings() {
    if (instance == this) instance = nullptr;
}

AdsRewardSettings* AdsRewardSettings::Instance() {
    return instance;
}

}  // namespace zovu::client::reward
