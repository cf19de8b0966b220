#pragma once

#include "platform/engine/scene/Component.h"

namespace zovu::engine {
class ModelRenderer;
}

namespace zovu::client {

class Shadow;
class StealItem;

/// Gives an item its model and the ring and aura of its rarity, and makes it walk, stand or struggle as its state
/// asks. It follows the `StealItem` on its object.
class PlunderpopModelController : public engine::Component {
private:
    void OnCreate() override;
    void ShowModel();
    void ShowRarity();
    void ApplyState();

    const StealItem* item_ = nullptr;
    engine::ModelRenderer* model_ = nullptr;
    Shadow* shadow_ = nullptr;
};

}  // namespace zovu::client
