/*
 * Keeps a shown rebirth window in step with the save and turns its button into a simulation
 * command. A sent request blocks the button until the rebirth event arrives, which lifts the block
 * and hides the window.
 */
#include "client/steal/rebirth/RebirthWindowController.h"

#include "client/session/SimEvents.h"
#include "client/steal/rebirth/RebirthWindowView.h"
#include "client/steal/save/StealSaveManager.h"
#include "simulation/schema/steal/StealCommands.h"
#include "simulation/schema/steal/StealItemEvents.h"

namespace zovu::client {

using namespace simulation;

void RebirthWindowController::Show() {
    if (view_->IsShown()) return;
    // Updates are skipped while the window is hidden, so its content must be refreshed before it
    // appears.
    Refresh();
    view_->Show();
    emit OnWindowShown();
}

void RebirthWindowController::Hide() {
    view_->Hide();
}

void RebirthWindowController::OnCreate() {
    view_ = &Object().Require<RebirthWindowView>();
    connect(view_, &MatchWindow::OnCloseRequested, view_, &MatchWindow::Hide);
    connect(view_, &RebirthWindowView::OnRebirthRequested, this, &RebirthWindowController::RequestRebirth);
    connect(&StealSaveManager::Instance(), &StealSaveManager::OnUpdated, this, [this] {
        if (view_->IsShown()) Refresh();
    });
    SubscribeLocal(this, &EventOnStealPlayerRebirth::playerRef, [this] {
        isRequestPending_ = false;
        Hide();
    });
}

void RebirthWindowController::Refresh() {
    if (const std::optional<RebirthData> data = CollectRebirthData()) view_->SetData(*data);
    // This must follow SetData, which switches the button by the requirements alone and would
    // unlock it during a pending request. Without data the view keeps its former content.
    if (isRequestPending_) view_->SetCanRebirth(false);
}

void RebirthWindowController::RequestRebirth() {
    const std::int64_t balance = StealSaveManager::Instance().GetBalance();
    isRequestPending_ = ZovuSim::Send(CommandRebirth{.PlayerRef = ZovuSim::GetLocalPlayerRef(), .Balance = balance});
    view_->SetCanRebirth(false);
}

}  // namespace zovu::client

#include "moc_RebirthWindowController.cpp"
