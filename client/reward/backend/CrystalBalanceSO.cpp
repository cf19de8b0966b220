#include "client/reward/backend/CrystalBalanceSO.h"

#include <algorithm>

#include "client/reward/backend/AdsRewardSettings.h"
#include "client/shell/save/PrefsManager.h"
#include "platform/engine/core/Log.h"

namespace zovu::client::reward {

using namespace engine;

namespace {

float StoredPool() {
    return PrefsManager::GetFloat(CrystalBalanceSO::kWinnableKey, 0);
}

QString Text(std::optional<float> value) {
    return value ? QString::number(*value) : QString("none");
}

}  // namespace

bool CrystalBalanceSO::IsBalanceHidden() const {
    const AdsRewardSettings* settings = AdsRewardSettings::Instance();
    return !settings || settings->IsBalanceHidden();
}

std::optional<float> CrystalBalanceSO::CurrentBalance() const {
    if (!currentBalance_) return std::nullopt;
    if (!IsBalanceHidden()) return currentBalance_;
    return std::max(0.f, *currentBalance_ - StoredPool());
}

void CrystalBalanceSO::SetCurrentBalance(std::optional<float> balance) {
    currentBalance_ = balance;
    emit OnBalanceChanged(CurrentBalance());
    if (enableDebug)
        Log::Info("[CrystalBalanceSO] CurrentBalance updated: {} ({})", Text(CurrentBalance()).toStdString(),
                  Text(currentBalance_).toStdString());
}

float CrystalBalanceSO::WinnableCrystals() const {
    // A pool equal to the balance is all of it, as after ads alone: it reads as itself.
    if (!PrefsManager::HasKey(kWinnableKey) || !currentBalance_) return 0;
    const float pool = StoredPool();
    return pool <= *currentBalance_ ? pool : 0;
}

void CrystalBalanceSO::SetWinnableCrystals(float value) {
    PrefsManager::SetFloat(kWinnableKey, std::max(0.f, value));
    PrefsManager::Save();
}

void CrystalBalanceSO::GainWinnableCrystals(float value) {
    const float pool = WinnableCrystals();
    const float gain = currentBalance_ && *currentBalance_ > pool ? value : 0;
    SetWinnableCrystals(gain + pool);
    emit OnBalanceChanged(CurrentBalance());
    if (enableDebug)
        Log::Info("[CrystalBalanceSO] WinnableCrystals increased by {}, pool now {}, current balance: {} ({})", value,
                  WinnableCrystals(), Text(CurrentBalance()).toStdString(), Text(currentBalance_).toStdString());
}

void CrystalBalanceSO::SpendWinnableCrystals(float value) {
    SetWinnableCrystals(WinnableCrystals() - value);
    emit OnBalanceChanged(CurrentBalance());
    if (enableDebug)
        Log::Info("[CrystalBalanceSO] WinnableCrystals decreased by {}, pool now {}", value, WinnableCrystals());
}

}  // namespace zovu::client::reward

#include "moc_CrystalBalanceSO.cpp"
