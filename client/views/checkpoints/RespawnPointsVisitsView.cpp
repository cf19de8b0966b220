/*
 * Mirrors the visit counter into the properties of the bar. It connects to the signal and then
 * also reads the current count, so that a count emitted before OnStart is not missed.
 */
#include "client/views/checkpoints/RespawnPointsVisitsView.h"

#include "client/views/checkpoints/RespawnPointsProvider.h"
#include "client/views/checkpoints/RespawnPointsVisitsCounter.h"

namespace zovu::client {

void RespawnPointsVisitsView::OnStart() {
    engine::SceneObject& scene = Object().Scene();
    const auto& counter = scene.Require<RespawnPointsVisitsCounter>();
    connect(&counter, &RespawnPointsVisitsCounter::OnVisitRespawnPoint, this, &RespawnPointsVisitsView::Refresh);
    // The total must be set before Refresh, which divides by it.
    SetTotal(scene.Require<RespawnPointsProvider>().Count());
    Refresh(counter.CurrentVisitsValue());
}

void RespawnPointsVisitsView::Refresh(int visits) {
    SetVisits(visits);
    // With 3 of 12 visited the fraction is 0.25; a scene without checkpoints gives 0 instead of a
    // division by zero.
    SetFraction(Total() > 0 ? static_cast<float>(visits) / static_cast<float>(Total()) : 0);
}

}  // namespace zovu::client

#include "moc_RespawnPointsVisitsView.cpp"
