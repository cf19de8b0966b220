#include "client/reward/backend/CrystalBalanceSO.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "client/reward/backend/AdsRewardSettings.h"
#include "client/shell/save/PrefsManager.h"
#include "platform/engine/core/Log.h"

namespace zovu::client::reward {

using namespace engine;

namespace {

float StoredPool() {
    return PrefsManager::GetFloat(CrystalBalanceSO::kWinnableKey, 0);
}

/// How far a pool kept in floats may stand from the balance through rounding alone. The balance is the server's exact
/// sum, read as a float; the pool adds the floats of each answer's earnings, so after an ad it may stand a few units
/// in the last place above or below the balance that it equals.
float Rounding(float balance) {
    return 4 * FLT_EPSILON * std::abs(balance);
}

QString Text(std::optional<float> value) {
    return value ? QString::number(*value) : QString("none");
}

}  // namespace

bool CrystalBalanceSO::IsBalanceHidden() const {
    return !settings_ || settings_->IsBalanceHidden();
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
    // A pool equal to the balance is all of it, as after ads alone: it reads as itself, also when rounding has put it
    // a little above. Only a pool truly above the balance (the server's balance fell) reads as none.
    if (!PrefsManager::HasKey(kWinnableKey) || !currentBalance_) return 0;
    const float pool = StoredPool();
    return pool <= *currentBalance_ + Rounding(*currentBalance_) ? std::min(pool, *currentBalance_) : 0;
}

void CrystalBalanceSO::SetWinnableCrystals(float value) {
    PrefsManager::SetFloat(kWinnableKey, std::max(0.f, value));
    PrefsManager::Save();
}

void CrystalBalanceSO::GainWinnableCrystals(float value) {
    const float pool = WinnableCrystals();
    const float gain = currentBalance_ && *currentBalance_ > pool ? value : 0;
    // Never above the balance, so that rounding cannot build up from ad to ad.
    SetWinnableCrystals(currentBalance_ ? std::min(gain + pool, *currentBalance_) : 0);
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
