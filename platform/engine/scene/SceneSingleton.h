#pragma once

#include "platform/engine/core/TypeName.h"
#include "platform/engine/scene/World.h"

namespace zovu::engine {

/// Gives a component class that exists once at a time the means to find it and to keep it the only one.
template <class T>
class SceneSingleton {
public:
    /// The one in the loaded scenes, or null.
    static T* Instance() { return FindComponent<T>(Inactive::Include); }

    /// Where there is none, makes one on an object that survives scene changes.
    static T& FindOrCreate() {
        if (T* existing = Instance()) return *existing;
        return App().GetWorld().PersistentScene().CreateChild(TypeName(typeid(T))).template Add<T>();
    }

protected:
    /// For OnCreate: a later copy destroys its object and gets false.
    bool ClaimInstance() {
        T* self = static_cast<T*>(this);
        if (Instance() == self) return true;
        self->Object().Destroy();
        return false;
    }
};

}  // namespace zovu::engine
