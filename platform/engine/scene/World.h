#pragma once

#include <QPointer>
#include <deque>
#include <list>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/Application.h"
#include "platform/engine/scene/Component.h"

namespace zovu::engine {

/// The loaded scenes and the life cycle of the components in them.
class World {
public:
    World();
    ~World();

    /// Adds an empty scene. Destroying it unloads it.
    SceneObject& CreateScene(QString name);
    SceneObject* FindScene(const QString& name) const;

    /// The loaded scenes, oldest first, without the persistent one.
    std::vector<SceneObject*> Scenes() const;

    /// Holds what survives scene changes.
    SceneObject& PersistentScene() const { return *persistent_; }

    /// Where objects without a parent are made: the scene last set, else the newest one, else an untitled one.
    SceneObject& ActiveScene();
    void SetActiveScene(SceneObject& scene) { activeScene_ = &scene; }

    /// The components of a type in all scenes; those of one class in the order of their making. The cost grows with
    /// the classes in use and the components found, not with the size of the world.
    template <class T>
    std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) const {
        return SceneObject::Typed<T>(Collect(&SceneObject::Cast<T>, inactive));
    }

private:
    friend class Application;
    friend class Component;
    friend class SceneManager;
    friend class SceneObject;

    std::vector<void*> Collect(SceneObject::Caster cast, Inactive inactive) const;

    void Register(Component& component);
    void StartLater(Component& component) { toStart_.emplace_back(&component); }
    void DeleteLater(Component& component) { componentsToDelete_.emplace_back(&component); }
    void DeleteLater(SceneObject& object) { objectsToDelete_.emplace_back(&object); }
    void Delete(Component& component);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void DeleteDestroyed();
    void DeleteScenes();
    void Clear();

    SceneObject* persistent_;
    std::vector<QPointer<SceneObject>> scenes_;
    QPointer<SceneObject> activeScene_;

    /// Which classes of components one cast finds, so that a search does not ask every class again.
    struct ClassMatch {
        std::vector<size_t> Found;    // indices into `classes_`, in order
        std::vector<size_t> Unknown;  // classes that had no component to ask when they were last looked at
        size_t Seen = 0;
    };

    std::deque<std::list<Component*>> classes_;  // a deque keeps each class's list in place as classes are added
    std::unordered_map<std::type_index, std::list<Component*>*> classByType_;
    mutable std::unordered_map<SceneObject::Caster, ClassMatch> matches_;

    std::vector<QPointer<Component>> toStart_;
    std::vector<Component*> updating_;
    std::vector<QPointer<Component>> componentsToDelete_;
    std::vector<QPointer<SceneObject>> objectsToDelete_;
};

template <class T>
std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) {
    return App().GetWorld().FindAll<T>(inactive);
}

/// The first component of a type in the loaded scenes, or null.
template <class T>
T* FindComponent(Inactive inactive = Inactive::Skip) {
    const std::vector<T*> found = FindComponents<T>(inactive);
    return found.empty() ? nullptr : found.front();
}

}  // namespace zovu::engine
