#pragma once

#include <QObject>
#include <QQuaternion>
#include <QString>
#include <memory>
#include <vector>

#include <QMatrix4x4>
#include <QVector3D>

#include "platform/engine/core/Math.h"

namespace zovu::engine {

class Component;

/// What SetParent leaves unchanged.
enum class Keep { Local, World };

/// Whether a search also finds components on inactive objects.
enum class Inactive { Skip, Include };

/// A named, placed node of a scene that carries components. A scene is itself such an object: the root of its tree.
/// Hold one that may be destroyed before you in a QPointer.
class SceneObject final : public QObject {
public:
    /// Makes an object under the parent, or else in the active scene.
    static SceneObject& Create(QString name, SceneObject* parent = nullptr);
    SceneObject& CreateChild(QString name) { return Create(std::move(name), this); }
    ~SceneObject() override;

    /// Deactivates the object and all below it and stops their coroutines now; searches no longer find them. They
    /// get OnDestroy and are deleted at the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return destroyed_; }

    const QString& Name() const { return name_; }
    void SetName(QString name) { name_ = std::move(name); }

    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Hierarchy.

    /// Null only for a scene.
    SceneObject* Parent() const { return parent_; }
    SceneObject& Scene();
    const std::vector<SceneObject*>& Children() const { return children_; }
    bool IsWithin(const SceneObject& ancestor) const;

    /// Null moves the object to the top of its scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::Local);

    /// Moves the object out of its scene, so that it survives every scene change.
    void KeepAcrossScenes();

    /// The nearest descendant with this name, at any depth; "Arm/Hand" looks for a hand within an arm.
    SceneObject* Find(QStringView path) const;
    SceneObject* Find(const char* path) const { return Find(QString::fromUtf8(path)); }

    // Placement, relative to the parent.

    const QVector3D& LocalPosition() const { return localPosition_; }
    const QQuaternion& LocalRotation() const { return localRotation_; }
    const QVector3D& LocalScale() const { return localScale_; }
    void SetLocalPosition(const QVector3D& position);
    void SetLocalRotation(const QQuaternion& rotation);
    void SetLocalScale(const QVector3D& scale);

    // Placement in the world.

    const QMatrix4x4& WorldMatrix() const;
    QVector3D Position() const { return WorldMatrix().column(3).toVector3D(); }
    QQuaternion Rotation() const;

    /// Exact unless a rotated object lies below an unevenly scaled one.
    QVector3D Scale() const;
    void SetPosition(const QVector3D& position);
    void SetRotation(const QQuaternion& rotation);
    void LookAt(const QVector3D& point) { SetRotation(LookRotation(point - Position())); }

    QVector3D Right() const { return Rotation() * kRight; }
    QVector3D Up() const { return Rotation() * kUp; }
    QVector3D Forward() const { return Rotation() * kForward; }
    QVector3D ToWorld(const QVector3D& localPoint) const { return WorldMatrix().map(localPoint); }
    QVector3D ToLocal(const QVector3D& worldPoint) const { return WorldMatrix().inverted().map(worldPoint); }

    /// Changes whenever the world matrix does: a key for caching what derives from it.
    unsigned PlacementVersion() const;

    // Components. T may also be a base class or an interface.

    /// On an active object, OnCreate and OnEnable have run when this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);

    template <class T>
    T* Get() const {
        return static_cast<T*>(FindComponent(&Cast<T>));
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetInParent() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParent<T>();
    }

    /// On this object and all below it, depth first.
    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Include) const {
        std::vector<void*> found;
        CollectComponents(&Cast<T>, inactive, found);
        return Typed<T>(found);
    }

    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Include) const {
        const std::vector<T*> found = GetAllInChildren<T>(inactive);
        return found.empty() ? nullptr : found.front();
    }

    /// For a part that the content must have: the first one on this object or below it. Where there is none, it
    /// throws, which ends the calling hook with an error in the log.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) found = GetInChildren<T>();
        if (!found) FailMissing(typeid(T));
        return *found;
    }

private:
    friend class World;

    // Searches are written once, over a cast, so that each use costs the compiler next to nothing.
    using Caster = void* (*)(Component*);

    template <class T>
    static void* Cast(Component* component) {
        return dynamic_cast<T*>(component);
    }

    template <class T>
    static std::vector<T*> Typed(const std::vector<void*>& found) {
        std::vector<T*> typed;
        typed.reserve(found.size());
        for (void* component : found) typed.push_back(static_cast<T*>(component));
        return typed;
    }

    SceneObject(QString name, SceneObject* parent);

    [[noreturn]] void FailMissing(const std::type_info& type) const;
    void* FindComponent(Caster cast) const;
    void CollectComponents(Caster cast, Inactive inactive, std::vector<void*>& found) const;
    void MarkTreeDestroyed(std::vector<Component*>& components);
    void SyncActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void InvalidatePlacement();

    QString name_;
    SceneObject* parent_;
    std::vector<SceneObject*> children_;  // owned
    std::vector<std::unique_ptr<Component>> components_;

    QVector3D localPosition_;
    QQuaternion localRotation_;
    QVector3D localScale_ = kOne;
    mutable QMatrix4x4 worldMatrix_;
    mutable unsigned placementVersion_ = 0;
    mutable bool placementStale_ = true;  // when set, it is set on all descendants too

    bool active_ = true;
    bool activeInHierarchy_;
    bool destroyed_ = false;
};

}  // namespace zovu::engine
