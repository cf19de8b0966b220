#pragma once

#include "client/session/binding/EntityView.h"

namespace zovu::engine {
class ModelRenderer;
}

namespace zovu::client {

/// The dressed body of a character's view: its descendant "Character".
class PlayerCharacterView : public EntityView {
public:
    /// What is worn follows its tint.
    engine::ModelRenderer& Model() const;
    /// To hang things on. +Z is ahead of the fist when the arm hangs.
    engine::SceneObject& RightHand() const;

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace zovu::client
