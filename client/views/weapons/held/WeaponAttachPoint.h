#pragma once

namespace zovu::engine {
class SceneObject;
}

namespace zovu::client {

/// The object of a character's view on which a weapon hangs. Null, with a warning, when it has none.
engine::SceneObject* FindWeaponAttachPoint(engine::SceneObject& character);

}  // namespace zovu::client
