/*
 * Keeps the shared luck level on the client from two sources. Until a level is known, each update
 * looks for the server component in the verified frame, which covers a level set before this
 * client was listening. After that the verified events alone change it, and SetLuckLevel signals
 * real changes.
 */
#include "client/steal/match/StealServerLuckManager.h"

#include "client/session/SimEvents.h"
#include "client/steal/match/StealToasts.h"
#include "platform/engine/core/Log.h"
#include "simulation/schema/steal/LuckEvents.h"
#include "simulation/schema/steal/StealItemComponents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void StealServerLuckManager::OnCreate() {
    if (!ClaimInstance()) return;
    // Nothing would take back a level that was only predicted.
    const auto activate = [this](const EventOnStealServerLuckActivated& event) {
        SetLuckLevel(event.CurrentLevel);
        ShowStealToast("Info_ServerLuckActivated");
    };
    Subscribe<EventOnStealServerLuckActivated>(this, activate, EventDelivery::Verified);
    Subscribe<EventOnStealServerLuckDeactivated>(this, [this] { SetLuckLevel(0); }, EventDelivery::Verified);
}

void StealServerLuckManager::OnUpdate() {
    // Tests whether a level is known, not whether it is above 0, so a known 0 ends the search too.
    const SimFrame* frame = luckLevel_ ? nullptr : ZovuSim::Verified();
    const auto* luck = frame ? frame->FindSingleton<StealServerComponent>() : nullptr;
    if (!luck) return;
    SetLuckLevel(luck->LuckLevel);
    Log::Info("[StealServerLuckManager] Initialized LuckLevel to {} from server component.", luck->LuckLevel);
}

void StealServerLuckManager::SetLuckLevel(int level) {
    // An unknown level differs from every number, so the first one is announced even when it is 0.
    if (std::exchange(luckLevel_, level) != level) emit OnLuckLevelChanged(level);
}

}  // namespace zovu::client

#include "moc_StealServerLuckManager.cpp"
