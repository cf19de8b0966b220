#pragma once

#include <QObject>
#include <QPointer>
#include <list>

#include "platform/engine/scene/SceneObject.h"

namespace zovu::engine {

/// A behaviour on a scene object. It needs Q_OBJECT only for signals or properties of its own.
///
/// Its life: OnCreate when its object is first active, then OnEnable, OnStart before its first update, OnUpdate and
/// OnLateUpdate in every frame while it is enabled on an active object, OnDisable, and OnDestroy if it was created.
/// Connections, tasks and tweens that it owns last until it is destroyed; routines also end with deactivation.
class Component : public QObject {
public:
    /// Not yet available in the constructor.
    SceneObject& Object() const { return *object_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return running_; }

    /// Removes this component alone, as SceneObject::Destroy does with a whole object.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Runs just before OnEnable and OnDisable. It is for base classes, whose subclasses then need not forward those.
    virtual void OnActiveAndEnabledChanged() {}

    /// Runs after OnDestroy, while the whole object is still there. It too is for base classes.
    virtual void AfterDestroy() {}

    /// Lower orders start and update first; equal ones in the order in which they were first enabled.
    virtual int UpdateOrder() const { return 0; }

    void StopRoutines();

private:
    friend class SceneObject;
    friend class World;

    // A component that overrides neither drops out of the frame loop at the first call.
    virtual void OnUpdate() { updates_ = false; }
    virtual void OnLateUpdate() { lateUpdates_ = false; }

    void Call(void (Component::*hook)());
    void CreateIfActive();
    void SyncRunning();
    void MarkDestroyed();
    void Finish();

    SceneObject* object_ = nullptr;
    std::list<Component*>::iterator worldEntry_;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool finished_ = false;
    bool updates_ = true;
    bool lateUpdates_ = true;
};

}  // namespace zovu::engine
