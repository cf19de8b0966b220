/*
 * Reads the team once, at start, so a later change of the marker is not followed. Teams other than
 * BlueTeam get red, even None, whose projector is off.
 */
#include "client/session/character/TeamView.h"

#include "platform/engine/render/components/DecalProjector.h"
#include "simulation/schema/modes/TeamComponents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void TeamView::OnStart() {
    const auto* marker = Read<TeamMarker>();
    const Team team = marker ? marker->Team : Team::None;
    auto& projector = Object().Require<DecalProjector>();
    projector.SetEnabled(team != Team::None);
    projector.Look.Color = team == Team::BlueTeam ? QColor(0x2266ff) : QColor(0xff3344);
}

}  // namespace zovu::client
