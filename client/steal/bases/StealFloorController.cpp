/*
 * Shows or hides a floor by switching the renderers and colliders of the node sets named in its
 * settings.
 */
#include "client/steal/bases/StealFloorController.h"

#include "client/session/binding/MapNodeView.h"
#include "platform/engine/render/components/ModelRenderer.h"
#include "platform/engine/scene/collision/Collider.h"

namespace zovu::client {

using namespace engine;

void BaseToggleSet::Toggle(bool isOn) {
    for (ModelRenderer* renderer : Object().GetAllInChildren<ModelRenderer>()) renderer->SetEnabled(isOn);
    for (Collider* collider : Object().GetAllInChildren<Collider>()) collider->SetEnabled(isOn);
}

// The disabled sets are switched off whether the floor is shown or not. The enabled sets come
// second, so a node named in both ends up following `isVisible`.
void StealFloorController::ApplyVisibility(bool isVisible) {
    Toggle(settings_.DisableSets, false);
    Toggle(settings_.EnableSets, isVisible);
}

void StealFloorController::Toggle(const std::vector<std::string>& sets, bool isOn) {
    for (const std::string& path : sets) {
        for (SceneObject* set : MapNodeView::Of(*this).FindObjects(path)) set->Require<BaseToggleSet>().Toggle(isOn);
    }
}

}  // namespace zovu::client
