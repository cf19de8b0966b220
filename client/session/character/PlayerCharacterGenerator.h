#pragma once

#include "client/session/binding/EntityView.h"

namespace zovu::client {

struct PlayerCharacterGenerator {
    /// Dresses a model as the entity's player is dressed; a bot, and a player without a skin, at random.
    static void ApplySkin(const EntityViewBinding& view, engine::SceneObject& model);
    /// The same now, and again whenever that player changes skin, for as long as the owner lives.
    static void KeepDressed(EntityView& owner, engine::SceneObject& model);
};

}  // namespace zovu::client
