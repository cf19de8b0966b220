#pragma once

#include <vector>

#include "platform/engine/scene/content/ComponentRegistry.h"

namespace zovu::engine {

/// A checked description of an object and all below it, from a scene or a prefab file (docs/scenes.md).
struct ObjectTemplate {
    struct NamedComponent {
        std::string Name;
        ComponentRegistry::Factory Make;
    };

    /// Both throw JsonError. A prefab is read once in an application.
    static const ObjectTemplate& OfPrefab(const QString& name);
    static ObjectTemplate OfScene(const QString& name);
    /// For an object that other content describes in place, or by the name of a prefab alone.
    static ObjectTemplate Read(const JsonReader& json);

    /// Gives a new, empty object this shape. All of its tree is there before the first OnCreate.
    void Build(SceneObject& object) const;

    QString Name;
    bool Active = true;
    QVector3D Position;
    QQuaternion Rotation;
    QVector3D Scale = kOne;
    std::vector<NamedComponent> Components;
    std::vector<ObjectTemplate> Children;
};

}  // namespace zovu::engine
