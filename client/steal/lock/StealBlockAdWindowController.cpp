/*
 * Shows a window when the local base gets locked and an ad is due, and starts the ad once the
 * player closes that window. A force-block command goes out before the ad and is withdrawn when
 * the ad reports that it has closed.
 */
#include "client/steal/lock/StealBlockAdWindowController.h"

#include "client/ads/Ads.h"
#include "client/session/SimEvents.h"
#include "client/steal/lock/StealBlockAdWindowView.h"
#include "simulation/schema/steal/StealBaseEvents.h"
#include "simulation/schema/steal/StealCommands.h"

namespace zovu::client {

using namespace simulation;

namespace {

bool IsAdDue() {
    const Ads* ads = Ads::Instance();
    return ads && !ads->IsPurchase() && ads->IsReadyInterstitial();
}

void SendForceBlockCommand(bool isBlocked) {
    ZovuSim::Send(CommandForceBlockBase{.PlayerRef = ZovuSim::GetLocalPlayerRef(), .IsForceBlocked = isBlocked});
}

}  // namespace

void StealBlockAdWindowController::OnCreate() {
    auto* view = &Object().Require<StealBlockAdWindowView>();
    connect(view, &StealBlockAdWindowView::OnWindowClosed, this, &StealBlockAdWindowController::HandleWindowClosed);
    // Calls Hide and not Close, so OnWindowClosed is not emitted and no ad follows.
    if (const Ads* ads = Ads::Instance()) connect(ads, &Ads::OnAdSkipPurchased, view, &MatchWindow::Hide);
    SubscribeLocal(this, &EventOnStealBaseBlockingActivated::PlayerRef,
                   [view](const EventOnStealBaseBlockingActivated& lock) {
                       if (lock.NotifyPlayer && IsAdDue()) view->Show();
                   });
}

void StealBlockAdWindowController::HandleWindowClosed() {
    // Asked again, since an ad that was ready when the window opened may not be ready now.
    if (IsAdDue()) {
        SendForceBlockCommand(true);
        // Connected before the ad is shown, so that an immediate close is not missed. The
        // connection serves once; otherwise they would pile up with each ad.
        connect(
            Ads::Instance(), &Ads::OnInterstitialAdClosed, this, [] { SendForceBlockCommand(false); },
            Qt::SingleShotConnection);
        Ads::Instance()->ShowInterstitial();
    }
    emit OnWindowClosed();
}

}  // namespace zovu::client

#include "moc_StealBlockAdWindowController.cpp"
