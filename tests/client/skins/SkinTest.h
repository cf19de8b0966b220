#pragma once

#include "platform/engine/render/components/ModelRenderer.h"
#include "tests/client/support/GameTest.h"

namespace zovu::client {

class SkinTest : public GameTest {
protected:
    /// The skins that the character below the object shows, sorted.
    static QStringList WornBy(const engine::SceneObject& character) {
        QStringList skins;
        for (const auto* renderer : character.GetAllInChildren<engine::ModelRenderer>()) {
            if (renderer->Object().Name().endsWith("_Slot") && renderer->GetModel())
                skins.append(renderer->ModelName());
        }
        skins.sort();
        return skins;
    }
};

}  // namespace zovu::client
