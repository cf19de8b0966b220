/*
 * Shows the total that the latest points event carries, whichever entity scored, as the
 * subscription has no filter; nothing is added up here.
 */
#include "client/views/arenas/hill/KingOfTheHillFullPointsView.h"

#include "client/session/SimEvents.h"
#include "simulation/schema/modes/ModeEvents.h"

namespace zovu::client {

using simulation::EventKingOfTheHillPointsChanged;

void KingOfTheHillFullPointsView::OnCreate() {
    Subscribe<EventKingOfTheHillPointsChanged>(
        this, [this](const EventKingOfTheHillPointsChanged& point) { SetPoints(static_cast<int>(point.Points)); });
}

}  // namespace zovu::client

#include "moc_KingOfTheHillFullPointsView.cpp"
