#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace zovu::engine {

/// Makes a copy of content/prefabs/<name>.json under the parent, or else in the active scene. If it is active, its
/// components have had OnCreate and OnEnable when this returns. Throws JsonError for a bad or missing file.
SceneObject& Instantiate(const QString& prefabName, SceneObject* parent = nullptr);

}  // namespace zovu::engine
