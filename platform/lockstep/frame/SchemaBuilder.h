#pragma once

#include <cstddef>

#include "platform/lockstep/frame/SimFrame.h"
#include "platform/lockstep/frame/types/TypeOf.h"

namespace zovu::lockstep {

/// Collects a game's types. Only the few sources that list types include this, since it compiles their descriptions.
class SchemaBuilder {
public:
    /// Starts with the frame's own components and assets.
    SchemaBuilder();

    /// These get their ids, and are added to a new entity, in the order given and before the game's.
    template <class... T>
    void AddFrameworkComponents() {
        (AddComponent<T>(true), ...);
    }
    template <class... T>
    void AddComponents() {
        (AddComponent<T>(false), ...);
    }
    /// Only the types that content may name; abstract bases are left out.
    template <class... T>
    void AddAssets() {
        (schema_.Assets.push_back({&TypeOf<T>(),
                                   []() -> std::unique_ptr<ConfigAsset> { return std::unique_ptr<ConfigAsset>(new T); },
                                   [](ConfigAsset& asset) -> void* { return static_cast<T*>(&asset); }}),
         ...);
    }
    template <class... T>
    void AddEvents() {
        (AddEvent(T::kId, {&TypeOf<T>(), T::kFlags}), ...);
    }
    /// The order gives the wire ids.
    template <class... T>
    void AddCommands() {
        (schema_.Commands.push_back(MessageTypeOf<T>()), ...);
    }

    template <class Globals>
    void SetGlobals() {
        static_assert(std::is_trivially_copyable_v<Globals>);
        static_assert(std::is_same_v<decltype(Globals::PlayerLastConnectionState), PlayerBits>);
        static_assert(std::is_same_v<decltype(Globals::Systems), SystemBits>);
        schema_.Globals = {
            &TypeOf<Globals>(),           offsetof(Globals, Map),        offsetof(Globals, PlayerLastConnectionState),
            offsetof(Globals, DeltaTime), offsetof(Globals, RngSession), offsetof(Globals, Systems)};
    }
    template <class T>
    void SetPlayerData() {
        schema_.PlayerData = MessageTypeOf<T>();
    }
    template <class T>
    void SetMapSettings() {
        AddAssets<T>();
        schema_.MapSettings = &TypeOf<T>();
    }

    SimSchema Build(decltype(SimSchema::SetPlayerInput) setPlayerInput,
                    decltype(SimSchema::CreateSystems) createSystems);

private:
    template <class T>
    void AddComponent(bool isFramework) {
        static_assert(std::is_trivially_copyable_v<T> && alignof(T) <= 8, "A component is plain data");
        schema_.Components.push_back({&TypeOf<T>(), PoolOf<T>(), isFramework, &Notify<ComponentAddedSignal<T>, T>,
                                      &Notify<ComponentRemovedSignal<T>, T>});
    }
    template <class Signal, class T>
    static void Notify(SimFrame& frame, EntityHandle entity, void* component) {
        frame.Signal<Signal>(entity, *static_cast<T*>(component));
    }
    template <class T>
    static MessageType MessageTypeOf() {
        return {&TypeOf<T>(), MessageIndexOf<T>(), []() -> std::shared_ptr<void> { return std::make_shared<T>(); }};
    }
    void AddEvent(int id, EventType type);

    SimSchema schema_;
};

}  // namespace zovu::lockstep
