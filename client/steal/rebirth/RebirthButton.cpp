/*
 * Opens the rebirth window while the ladder has a further level. The flag for that starts as false
 * and is worked out when the simulation is ready and again whenever the rebirth count changes.
 */
#include "client/steal/rebirth/RebirthButton.h"

#include "client/session/ZovuSim.h"
#include "client/shell/windows/WindowManager.h"
#include "client/steal/data/StealConfigHolder.h"
#include "client/steal/rebirth/RebirthWindowController.h"
#include "client/steal/save/StealSaveManager.h"
#include "simulation/schema/steal/StealRebirthConfig.h"

namespace zovu::client {

using namespace simulation;

void RebirthButton::OpenRebirthWindow() {
    if (hasNextLevel_) Object().Require<RebirthWindowController>().Show();
}

void RebirthButton::UpdateIsMax() {
    const StealRebirthConfig* ladder = StealConfigHolder::GetStealRebirthConfig();
    // Without the config the flag keeps its last value, so the window stays shut until a first
    // lookup succeeds.
    if (!ladder) return;
    hasNextLevel_ = ladder->GetNextLevelRebirthData(StealSaveManager::Instance().GetRebirthCount()) != nullptr;
    SetIsMax(!hasNextLevel_);
}

void RebirthButton::OnCreate() {
    connect(&StealSaveManager::Instance(), &StealSaveManager::OnRebirthChanged, this, &RebirthButton::UpdateIsMax);
    // Supplies the first value, as the signal above tells of later changes.
    WaitForSimAndInitialize(this, [this](SimGame&) { UpdateIsMax(); });
}

void RebirthButton::OnUpdate() {
    if (WindowManager::WasShortcutPressed(Qt::Key_B)) OpenRebirthWindow();
}

}  // namespace zovu::client

#include "moc_RebirthButton.cpp"
