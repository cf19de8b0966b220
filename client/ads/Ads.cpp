/*
 * Relays ad requests to AdsController and its signals back, while keeping the cooldown, the latest
 * placement and the purchase flag. OnCreate must run before the methods that use controller_,
 * which is null until then. The cooldown is an empty delayed task, paired with cooldownEndsAt_ to
 * tell the time left.
 */
#include "client/ads/Ads.h"

#include "client/ads/AdsController.h"
#include "client/shell/save/PrefsManager.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Time.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr const char* kPurchaseKey = "IS_PURCHASE";
constexpr float kInterstitialCooldown = 120;

}  // namespace

bool Ads::IsReadyInterstitial() const {
    return !cooldown_.IsRunning() && controller_->IsReadyInterstitial();
}
bool Ads::IsReadyRewarded() const {
    return controller_->IsReadyRewarded();
}

float Ads::InterstitialCooldownRemaining() const {
    // Shown at 100, the cooldown ends at 220, so at 160 the result is 60. The max keeps it from
    // going negative if the task outlasts that moment.
    return cooldown_.IsRunning() ? static_cast<float>(std::max(0.0, cooldownEndsAt_ - Time::Now())) : 0.f;
}

void Ads::ShowInterstitial() {
    controller_->ShowInterstitial();
    cooldown_.Stop();
    cooldown_ = After(this, kInterstitialCooldown, [] {});
    cooldownEndsAt_ = Time::Now() + kInterstitialCooldown;
}

void Ads::ShowRewarded(const QString& placement) {
    placement_ = placement;
    // Raised before the ad shows, so that whoever waits for an earlier ad lets go before this one
    // can complete.
    emit OnRewardedAdRequested(placement);
    controller_->ShowRewarded();
    cooldown_.Stop();
}

void Ads::SetIsPurchase(bool isPurchase) {
    if (std::exchange(isPurchase_, isPurchase) != isPurchase) emit OnAdSkipPurchased();
}

void Ads::PurchaseAds() {
    // Changes only the flag in memory; the next line makes it last across runs.
    SetIsPurchase(true);
    SavePurchaseData(true);
}

void Ads::SavePurchaseData(bool isPurchased) {
    PrefsManager::SetBool(kPurchaseKey, isPurchased);
    PrefsManager::Save();
}

bool Ads::LoadDataPurchase() {
    return PrefsManager::GetBool(kPurchaseKey);
}

void Ads::OnCreate() {
    // A duplicate stops here, before it connects to the controller and relays each signal a second
    // time.
    if (!ClaimInstance()) return;
    Object().KeepAcrossScenes();
    controller_ = &AdsController::FindOrCreate();
    SetIsPurchase(LoadDataPurchase());

    connect(controller_, &AdsController::OnRewardedAdCompletedEvent, this,
            [this](bool isCompleted) { emit OnRewardedAdCompleted(QString(placement_), isCompleted); });
    connect(controller_, &AdsController::OnRewardedAdLoadedEvent, this, &Ads::OnRewardedAdLoaded);
    connect(controller_, &AdsController::OnInterstitialAdClosedEvent, this, &Ads::OnInterstitialAdClosed);
}

}  // namespace zovu::client

#include "moc_Ads.cpp"
