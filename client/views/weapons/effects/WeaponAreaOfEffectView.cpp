#include "client/views/weapons/effects/WeaponAreaOfEffectView.h"

#include "platform/engine/render/components/DecalProjector.h"
#include "simulation/schema/combat/CombatEvents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void WeaponAreaOfEffectView::OnCreate() {
    ShowRadius(0);
    const auto show = [this](const auto& event) {
        if (Binding().IsLocalPlayer()) ShowRadius(event.Radius.ToFloat());
    };
    // A predicted change that never happens would leave the ring on, or off, for good.
    SubscribeOwn(this, &EventOnAreaOfEffectRadiusVisibilityChanged::PlayerEntity, show, EventDelivery::Verified);
}

void WeaponAreaOfEffectView::ShowRadius(float radius) {
    for (DecalProjector* decal : Object().GetAllInChildren<DecalProjector>()) {
        decal->SetEnabled(radius > 0);
        decal->Look.Size = kOne * 2 * radius;
    }
}

}  // namespace zovu::client
