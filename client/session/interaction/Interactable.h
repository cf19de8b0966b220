#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/text/Term.h"

namespace zovu::client {

/// Something in the world that the local player can use. Its object needs a collider on the layer `Interactable`.
class Interactable : public engine::Component {
public:
    /// Asked in every frame while it is the target. A term carries its parameters, such as a price.
    virtual engine::Term Title() const { return engine::Term("Interactable Object"); }
    virtual engine::Term Description() const { return engine::Term("Interact"); }
    virtual bool IsInteractable() const { return true; }
    /// Seconds for which the button must be held; 0 for a click.
    virtual float InteractionDuration() const { return 0; }

    virtual void Interact() = 0;
};

}  // namespace zovu::client
