/*
 * Keeps the tree of scene objects, their activity, their placement and their components. Parents
 * own their children, and a scene is a root without a parent. Activity and destruction are first
 * written to the flags of a whole subtree while the affected components are collected, and only
 * then do hooks run. Placement is lazy: setters mark a subtree stale, and WorldMatrix recomputes
 * when asked. Component searches skip what is destroyed, except when an object that is itself
 * destroyed looks among its own components.
 */
#include "platform/engine/scene/SceneObject.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/TypeName.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/World.h"

namespace zovu::engine {
namespace {

QVector3D DivideScale(const QVector3D& scale, const QVector3D& divisor) {
    // An axis with a divisor of 0 keeps its scale: {2, 3, 4} by {2, 0, 4} gives {1, 3, 1}.
    const auto axis = [&](int index) { return divisor[index] == 0 ? scale[index] : scale[index] / divisor[index]; };
    return {axis(0), axis(1), axis(2)};
}

}  // namespace

SceneObject& SceneObject::Create(QString name, SceneObject* parent) {
    // The new object belongs to its parent's children_, so callers must not delete the reference
    // they get.
    return *new SceneObject(std::move(name), parent ? parent : &App().GetWorld().ActiveScene());
}

SceneObject::SceneObject(QString name, SceneObject* parent)
    : name_(std::move(name)), parent_(parent), activeInHierarchy_(!parent || parent->activeInHierarchy_) {
    if (!parent_) return;
    parent_->children_.push_back(this);
    // An object made under a destroyed parent counts as destroyed from the start, and is deleted
    // along with that parent.
    destroyed_ = parent_->destroyed_;
}

SceneObject::~SceneObject() {
    // The list is emptied first because each child's destructor erases the child from it, which
    // would upset the iteration. The loop after this relies on World::Delete to take the component
    // out of components_.
    for (SceneObject* child : std::exchange(children_, {})) delete child;
    while (!components_.empty()) App().GetWorld().Delete(*components_.back());
    if (parent_) std::erase(parent_->children_, this);
}

void SceneObject::Destroy() {
    if (destroyed_) return;
    App().GetWorld().DeleteLater(*this);
    std::vector<Component*> components;
    MarkTreeDestroyed(components);
    // OnDisable runs here, when the whole subtree is already marked. The separate list keeps the
    // loop independent of changes that a hook makes to the tree.
    for (Component* component : components) component->MarkDestroyed();
}

void SceneObject::DestroyChildren() {
    // Iterates over a copy, since the hooks that Destroy runs may add or move children.
    for (SceneObject* child : std::vector(children_)) child->Destroy();
}

void SceneObject::MarkTreeDestroyed(std::vector<Component*>& components) {
    destroyed_ = true;
    activeInHierarchy_ = false;
    for (const auto& component : components_) components.push_back(component.get());
    for (SceneObject* child : children_) child->MarkTreeDestroyed(components);
}

void SceneObject::SetActive(bool active) {
    active_ = active;
    SyncActivity();
}

void SceneObject::SyncActivity() {
    // The flags of the whole tree settle before any hook runs, since a hook may change the tree.
    std::vector<Component*> affected;
    PropagateActivity(affected);
    // Every affected component gets its OnCreate before any gets its OnEnable, so OnEnable may
    // rely on what the others set up in OnCreate.
    for (Component* component : affected) {
        if (!component->Object().activeInHierarchy_) component->StopRoutines();
        component->CreateIfActive();
    }
    for (Component* component : affected) component->SyncRunning();
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
    const bool active = active_ && !destroyed_ && (!parent_ || parent_->activeInHierarchy_);
    // Descendants depend on this object only through this flag, so an unchanged value ends the
    // descent. Activating an object below an inactive parent therefore runs no hooks.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    for (const auto& component : components_) affected.push_back(component.get());
    for (SceneObject* child : children_) child->PropagateActivity(affected);
}

SceneObject& SceneObject::Scene() {
    return parent_ ? parent_->Scene() : *this;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (!parent) parent = &Scene();
    if (parent == parent_ || destroyed_) return;
    // A scene cannot be moved, and a move under the object itself or a descendant would close a
    // loop in the tree.
    if (!parent_ || parent->IsWithin(*this)) {
        throw std::logic_error("\"" + name_.toStdString() + "\" cannot be moved under \"" +
                               parent->name_.toStdString() + "\"");
    }

    // Must happen while parent_ is still the old one, from which the world values derive. An
    // object at world x 5 gets local x 3 under an unturned, unscaled parent at x 2.
    if (keep == Keep::World) {
        localPosition_ = parent->ToLocal(Position());
        localRotation_ = parent->Rotation().conjugated() * Rotation();
        localScale_ = DivideScale(Scale(), parent->Scale());
    }
    std::erase(parent_->children_, this);
    parent_ = parent;
    parent_->children_.push_back(this);
    InvalidatePlacement();
    // The new parent may be destroyed, which destroys the object too, or differ in activity, which
    // may run hooks.
    parent_->destroyed_ ? Destroy() : SyncActivity();
}

void SceneObject::KeepAcrossScenes() {
    SetParent(&App().GetWorld().PersistentScene(), Keep::World);
}

SceneObject* SceneObject::Find(QStringView path) const {
    const qsizetype slash = path.indexOf(u'/');
    const QStringView name = slash < 0 ? path : path.left(slash);

    // Searches breadth first, so nearer objects win. For "Arm/Hand", an arm without a hand below
    // it does not end the search: the next arm is tried. Destroyed objects are skipped with all
    // below them.
    std::vector<SceneObject*> queue = children_;
    for (size_t next = 0; next < queue.size(); ++next) {
        SceneObject* object = queue[next];
        if (object->destroyed_) continue;
        if (object->name_ == name) {
            if (SceneObject* found = slash < 0 ? object : object->Find(path.mid(slash + 1))) return found;
        }
        queue.insert(queue.end(), object->children_.begin(), object->children_.end());
    }
    return nullptr;
}

void SceneObject::SetLocalPosition(const QVector3D& position) {
    localPosition_ = position;
    InvalidatePlacement();
}

void SceneObject::SetLocalRotation(const QQuaternion& rotation) {
    // Unit length is what lets conjugated() serve as the inverse in SetParent and SetRotation.
    localRotation_ = rotation.normalized();
    InvalidatePlacement();
}

void SceneObject::SetLocalScale(const QVector3D& scale) {
    localScale_ = scale;
    InvalidatePlacement();
}

void SceneObject::InvalidatePlacement() {
    // A stale object has only stale descendants, so the walk can stop here. WorldMatrix keeps this
    // true by refreshing the parent before the object.
    if (std::exchange(placementStale_, true)) return;
    for (SceneObject* child : children_) child->InvalidatePlacement();
}

const QMatrix4x4& SceneObject::WorldMatrix() const {
    if (placementStale_) {
        worldMatrix_ = parent_ ? parent_->WorldMatrix() : QMatrix4x4();
        // A point is scaled first, then rotated, then moved: with scale 2 and position x 1, local
        // x 1 ends at 3 within the parent.
        worldMatrix_.translate(localPosition_);
        if (!localRotation_.isIdentity()) worldMatrix_.rotate(localRotation_);
        worldMatrix_.scale(localScale_);
        placementStale_ = false;
        ++placementVersion_;
    }
    return worldMatrix_;
}

unsigned SceneObject::PlacementVersion() const {
    // The version rises only when the matrix is recomputed, so a pending change must be applied
    // first. Several changes between two reads count as one.
    WorldMatrix();
    return placementVersion_;
}

QQuaternion SceneObject::Rotation() const {
    // Multiplied down the chain of parents rather than taken from the world matrix, into which
    // scale is mixed.
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

QVector3D SceneObject::Scale() const {
    return parent_ ? parent_->Scale() * localScale_ : localScale_;
}

void SceneObject::SetPosition(const QVector3D& position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

void SceneObject::SetRotation(const QQuaternion& rotation) {
    // Undoes the parent's rotation, so that multiplying by it again in Rotation gives the
    // requested one.
    SetLocalRotation(parent_ ? parent_->Rotation().conjugated() * rotation : rotation);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    // Both fields are set before any hook can run: hooks and their error log use object_, and
    // destroyed_ keeps a component added to a destroyed object from being created or enabled.
    attached.object_ = this;
    attached.destroyed_ = destroyed_;
    // QML takes ownership of a QObject that has no parent.
    attached.setParent(this);
    App().GetWorld().Register(attached);
    // Creation comes first, since SyncRunning treats a component that is not created as not
    // running.
    attached.CreateIfActive();
    attached.SyncRunning();
    return attached;
}

void SceneObject::FailMissing(const std::type_info& type) const {
    throw std::logic_error("\"" + name_.toStdString() + "\" has no " + TypeName(type).toStdString());
}

// Returns the first match in the order of attachment. The pointer comes from a cast to T, so it
// may only be cast back to that same T, as Get does.
void* SceneObject::FindComponent(Caster cast) const {
    for (const auto& component : components_) {
        // On a destroyed object, components still reach each other from OnDisable and OnDestroy.
        if (component->destroyed_ && !destroyed_) continue;
        if (void* found = cast(component.get())) return found;
    }
    return nullptr;
}

void SceneObject::CollectComponents(Caster cast, Inactive inactive, std::vector<void*>& found) const {
    for (const auto& component : components_) {
        if (void* match = component->destroyed_ ? nullptr : cast(component.get())) found.push_back(match);
    }
    for (const SceneObject* child : children_) {
        // Tests each child's own switch and not that of the starting object, so a search that
        // skips inactive objects still works from within an inactive tree.
        if (child->active_ || inactive == Inactive::Include) child->CollectComponents(cast, inactive, found);
    }
}

}  // namespace zovu::engine
