#pragma once

#include "client/session/character/ShownWhileVisible.h"
#include "platform/engine/scene/content/Prefab.h"

namespace zovu::client {

/// Carries a character's world labels, at the middle of its body. They hide with the character.
class LocalUiHolder : public ShownWhileVisible {
public:
    engine::SceneObject& Create(const QString& prefab) { return engine::Instantiate(prefab, &Object()); }
};

}  // namespace zovu::client
