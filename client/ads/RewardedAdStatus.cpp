/*
 * Copies the state of the ads into two QML properties whenever the application finishes its
 * updates.
 */
#include "client/ads/RewardedAdStatus.h"

#include <qqml.h>

#include "client/ads/Ads.h"

namespace zovu::client {

using namespace engine;

RewardedAdStatus::RewardedAdStatus() {
    // Gives QML real values at once, before the first update has finished.
    Refresh();
    connect(&App(), &Application::UpdatesFinished, this, &RewardedAdStatus::Refresh);
}

void RewardedAdStatus::Register() {
    qmlRegisterType<RewardedAdStatus>("Zovu.Ads", 1, 0, "RewardedAdStatus");
}

void RewardedAdStatus::Refresh() {
    const Ads* ads = Ads::Instance();
    // With no Ads object the reward counts as waived and no ad as ready.
    SetIsWaived(!ads || ads->IsPurchase());
    SetIsReady(ads && ads->IsReadyRewarded());
}

}  // namespace zovu::client

#include "moc_RewardedAdStatus.cpp"
