/*
 * Lets each zone remember whether the local player is inside it, while the static query asks all
 * zones at once. Callers thus need not know which base the player is in.
 */
#include "client/steal/interaction/BaseZoneTrigger.h"

#include "client/session/character/PlayerView.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/scene/collision/Trigger.h"

namespace zovu::client {

using namespace engine;

bool BaseZoneTrigger::IsPlayerInZone() {
    return std::ranges::any_of(FindComponents<BaseZoneTrigger>(), &BaseZoneTrigger::hasPlayer_);
}

void BaseZoneTrigger::OnCreate() {
    auto* trigger = &Object().Require<Trigger>();
    connect(trigger, &Trigger::Entered, this, [this](SceneObject* visitor) { HandleVisitor(*visitor, true); });
    connect(trigger, &Trigger::Exited, this, [this](SceneObject* visitor) { HandleVisitor(*visitor, false); });
}

void BaseZoneTrigger::HandleVisitor(const SceneObject& visitor, bool isInside) {
    const auto* player = visitor.GetInParent<PlayerView>();
    // Other players and loose objects pass through zones too, and must not change the flag.
    if (!player || !player->IsLocalPlayer()) return;
    // The flag belongs to this zone alone, so leaving one zone does not clear another that the
    // player has already entered.
    hasPlayer_ = isInside;
    Log::Info("Player {} base zone", isInside ? "entered" : "exited");
}

}  // namespace zovu::client
