/*
 * Drives a ring's decals and visibility from events of its own entity: timer ticks resize the
 * fill, and toggles switch the whole object on or off. OnStart reads the current state from the
 * verified frame, since events tell only of later changes.
 */
#include "client/views/arenas/hill/KingRing.h"

#include "platform/engine/core/Math.h"
#include "platform/engine/render/components/DecalProjector.h"
#include "platform/lockstep/physics/ShapeCollider.h"
#include "simulation/schema/modes/ModeEvents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void KingRing::OnCreate() {
    ShowElapsed(0);
    SubscribeOwn(this, &EventKingRingTimerTick::RingEntity, [this](const EventKingRingTimerTick& tick) {
        // CurrentTime counts down from FullTime to 0, hence the reversed bounds: with 10 in full
        // and 4 left, the share is (4 - 10) / (0 - 10) = 0.6.
        ShowElapsed(InverseLerp(tick.FullTime.ToFloat(), 0, tick.CurrentTime.ToFloat()));
    });
    SubscribeOwn(this, &EventToggleKingRingActivity::entity,
                 [this](const EventToggleKingRingActivity& toggle) { Object().SetActive(toggle.isActive); });
}

void KingRing::OnStart() {
    // It may have gone out before this player joined.
    Object().SetActive(Verified().Get<ShapeCollider>(Entity()).Enabled);
}

void KingRing::ShowElapsed(float share) {
    // The size is taken from the frame decal each time, so that shares do not multiply from tick
    // to tick. Only x and y scale; z stays that of the frame.
    const QVector3D full = Object().Find("Frame")->Require<DecalProjector>().Look.Size;
    Object().Find("Fill")->Require<DecalProjector>().Look.Size = {share * full.x(), share * full.y(), full.z()};
}

}  // namespace zovu::client
