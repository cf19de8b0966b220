/*
 * Keeps the loaded scenes and takes their components through start, update, late update and
 * destruction. Components are listed per class for searches and, once started, by update order for
 * the update passes. Requests to start or destroy only fill queues: RunStarts empties the first
 * before each pass, and DeleteDestroyed the others. Queues and scenes are held as QPointers, which
 * turn null on deletion, but the class lists and `updating_` hold raw pointers and must be cleared
 * in time.
 */
#include "platform/engine/scene/World.h"

#include <algorithm>
#include <utility>

namespace zovu::engine {

World::World() : persistent_(new SceneObject("Persistent", nullptr)) {}

World::~World() {
    delete persistent_;
}

SceneObject& World::CreateScene(QString name) {
    // Deleted scenes leave null entries, which Scenes() skips until they are cleared out here.
    std::erase(scenes_, nullptr);
    return *scenes_.emplace_back(new SceneObject(std::move(name), nullptr));
}

SceneObject* World::FindScene(const QString& name) const {
    const std::vector<SceneObject*> scenes = Scenes();
    const auto found = std::ranges::find(scenes, name, &SceneObject::Name);
    return found == scenes.end() ? nullptr : *found;
}

std::vector<SceneObject*> World::Scenes() const {
    std::vector<SceneObject*> loaded;
    for (SceneObject* scene : scenes_) {
        if (scene && !scene->IsDestroyed()) loaded.push_back(scene);
    }
    return loaded;
}

SceneObject& World::ActiveScene() {
    if (!activeScene_ || activeScene_->IsDestroyed()) {
        const std::vector<SceneObject*> scenes = Scenes();
        activeScene_ = scenes.empty() ? &CreateScene("Untitled") : scenes.back();
    }
    return *activeScene_;
}

std::vector<void*> World::Collect(SceneObject::Caster cast, Inactive inactive) const {
    // A cast answers alike for every component of one class, so each class is asked once, through its first component.
    ClassMatch& match = matches_[cast];
    for (; match.Seen < classes_.size(); ++match.Seen) match.Unknown.push_back(match.Seen);
    // A class without components cannot be asked and stays in Unknown for the next search. Its
    // match may thus come late: with 0 and 2 in Found, class 1 goes between them, which keeps the
    // results in class order.
    std::erase_if(match.Unknown, [&](size_t index) {
        const std::list<Component*>& sameClass = classes_[index];
        if (sameClass.empty()) return false;
        if (cast(sameClass.front())) match.Found.insert(std::ranges::upper_bound(match.Found, index), index);
        return true;
    });

    std::vector<void*> found;
    for (const size_t index : match.Found) {
        for (Component* component : classes_[index]) {
            const bool wanted = inactive == Inactive::Include || component->Object().IsActiveInHierarchy();
            if (wanted && !component->destroyed_) found.push_back(cast(component));
        }
    }
    return found;
}

void World::Register(Component& component) {
    std::list<Component*>*& sameClass = classByType_[typeid(component)];
    if (!sameClass) sameClass = &classes_.emplace_back();
    // typeid gives the real class only once construction is done, so this must not run from a base
    // constructor. The iterator stays valid as others come and go, so Delete can erase without a
    // search.
    component.worldEntry_ = sameClass->insert(sameClass->end(), &component);
}

void World::Delete(Component& component) {
    classByType_.at(typeid(component))->erase(component.worldEntry_);

    // It leaves its object's list first, so that nothing finds it half destructed.
    auto& siblings = component.Object().components_;
    const auto owner = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    const std::unique_ptr<Component> owned = std::move(*owner);
    siblings.erase(owner);
}

void World::RunStarts() {
    const auto order = [](const Component* component) { return component->UpdateOrder(); };
    // An OnStart may queue more components; they form the next batch and start in this same call.
    while (!toStart_.empty()) {
        std::vector<QPointer<Component>> batch = std::exchange(toStart_, {});
        std::erase(batch, nullptr);
        std::ranges::stable_sort(batch, {}, order);
        for (Component* component : batch) {
            // One that is not running is dropped unmarked, so it can start when queued again; the
            // exchange keeps one queued twice from starting twice.
            if (!component->running_ || std::exchange(component->started_, true)) continue;
            updating_.insert(std::ranges::upper_bound(updating_, order(component), {}, order), component);
            component->Call(&Component::OnStart);
        }
    }
}

void World::RunUpdates() {
    RunStarts();
    // RunStarts and DeleteDestroyed change `updating_`, so no callback may run them: that would
    // invalidate this loop's iterators.
    for (Component* component : updating_) {
        if (component->running_ && component->updates_) component->Call(&Component::OnUpdate);
    }
}

void World::RunLateUpdates() {
    RunStarts();
    for (Component* component : updating_) {
        if (component->running_ && component->lateUpdates_) component->Call(&Component::OnLateUpdate);
    }
}

void World::DeleteDestroyed() {
    // Every OnDestroy runs before anything is deleted, and each may destroy more.
    std::vector<QPointer<Component>> components;
    std::vector<QPointer<SceneObject>> objects;
    while (!componentsToDelete_.empty() || !objectsToDelete_.empty()) {
        std::vector<Component*> finishing;
        for (const QPointer<Component>& component : std::exchange(componentsToDelete_, {})) {
            if (component) finishing.push_back(components.emplace_back(component));
        }
        for (const QPointer<SceneObject>& object : std::exchange(objectsToDelete_, {})) {
            if (object) objects.emplace_back(object)->MarkTreeDestroyed(finishing);
        }
        for (Component* component : finishing) component->Finish();
    }

    // This must precede the deletions, as the test reads the components through raw pointers.
    std::erase_if(updating_, [](const Component* component) {
        return component->finished_ || !(component->updates_ || component->lateUpdates_);
    });
    // Components go before objects: an object takes its remaining components with it, and Delete
    // would then dereference null.
    for (Component* component : components) Delete(*component);
    for (const QPointer<SceneObject>& object : objects) delete object.data();
}

void World::DeleteScenes() {
    // Callbacks may create scenes while others go, so one pass may not be enough.
    do {
        for (SceneObject* scene : Scenes()) scene->Destroy();
        DeleteDestroyed();
    } while (!Scenes().empty());
}

void World::Clear() {
    // Scenes go first, as on a scene change: what they do on their way out may need what persists.
    do {
        DeleteScenes();
        persistent_->DestroyChildren();
        DeleteDestroyed();
    } while (!Scenes().empty() || !persistent_->Children().empty());
}

}  // namespace zovu::engine
