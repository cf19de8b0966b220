/*
 * Looks up the template of a prefab, creates an object with the template's name, and lets the
 * template build the rest.
 */
#include "platform/engine/scene/content/Prefab.h"

#include "platform/engine/scene/content/ObjectTemplate.h"

namespace zovu::engine {

SceneObject& Instantiate(const QString& prefabName, SceneObject* parent) {
    const ObjectTemplate& prefab = ObjectTemplate::OfPrefab(prefabName);
    SceneObject& object = SceneObject::Create(prefab.Name, parent);
    prefab.Build(object);
    return object;
}

}  // namespace zovu::engine
