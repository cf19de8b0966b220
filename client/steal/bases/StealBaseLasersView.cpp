/*
 * Switches a laser's model on and off as the simulation does: the component gives the state at
 * creation, and this laser's own events give each later one.
 */
#include "client/steal/bases/StealBaseLasersView.h"

#include "platform/engine/render/components/ModelRenderer.h"
#include "simulation/schema/steal/StealBaseComponents.h"
#include "simulation/schema/steal/StealBaseEvents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void StealBaseLasersView::OnCreate() {
    // Without this, a laser would wait for its first change to look right.
    Show(Verified().Get<StealBlockingLaserComponent>(Entity()).IsEnabled);
    SubscribeOwn(this, &EventOnStealBaseBlockingLaserStateChanged::LaserEntRef,
                 [this](const EventOnStealBaseBlockingLaserStateChanged& event) { Show(event.IsEnabled); });
}

void StealBaseLasersView::Show(bool isOn) {
    Object().Require<ModelRenderer>().SetEnabled(isOn);
}

}  // namespace zovu::client
