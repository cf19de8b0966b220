#pragma once

#include <algorithm>
#include <utility>

#include "platform/lockstep/frame/EntityRange.h"
#include "platform/lockstep/frame/HeapCollections.h"
#include "platform/lockstep/frame/Simulation.h"
#include "platform/lockstep/frame/types/BitSet.h"
#include "platform/lockstep/math/SimRandom.h"

namespace zovu::lockstep {

struct EntityTemplate;

using PlayerBits = BitSet<kMaxPlayers>;
using SystemBits = BitSet<1024>;

/// The state of a match at one tick.
///
/// A component keeps its address while it exists, and stays readable until the end of the tick in which it goes. Null
/// and stale handles are safe everywhere: `Find` gives null, `Get` and `Add` throw `SimError`, the rest do nothing.
class SimFrame {
public:
    /// An empty frame, to be initialised, copied into or read from a snapshot.
    explicit SimFrame(Simulation& simulation);
    SimFrame(const SimFrame&) = delete;

    /// Takes the state of another frame of the same map. It allocates nothing.
    void CopyFrom(const SimFrame& other);

    int Number() const { return number_; }
    bool IsVerified() const { return isVerified_; }
    Fixed64 DeltaTime() const { return Global<Fixed64>(layout_.DeltaTime); }
    SimRandom& Random() { return Global<SimRandom>(layout_.RngSession); }
    /// Writes on verified frames only, so that a line appears once.
    SimLog Log() const { return SimLog(isVerified_ ? &simulation_.LogSink() : nullptr); }

    /// The record that the schema was given as its globals.
    template <class T>
    T& Globals() {
        return Global<T>(0);
    }
    template <class T>
    const T& Globals() const {
        return Global<T>(0);
    }

    // Entities

    EntityHandle Create() { return entities_.Create(); }
    /// The entity has an `EntityTransform` at the origin, an `EntityOrigin` and the template's components.
    EntityHandle Create(ConfigRef<EntityTemplate> source);
    /// Removes the components, last type first, and then the entity.
    void Destroy(EntityHandle entity);
    bool Exists(EntityHandle entity) const { return entities_.Exists(entity); }

    // Components

    template <class T>
    T* Find(EntityHandle entity) {
        return static_cast<T*>(FindComponent(PoolOf<T>(), entity));
    }
    template <class T>
    const T* Find(EntityHandle entity) const {
        return static_cast<const T*>(FindComponent(PoolOf<T>(), entity));
    }
    template <class T>
    bool Has(EntityHandle entity) const {
        return Find<T>(entity) != nullptr;
    }
    template <class T>
    T& Get(EntityHandle entity) {
        return *static_cast<T*>(GetComponent(PoolOf<T>(), entity));
    }
    template <class T>
    const T& Get(EntityHandle entity) const {
        return *static_cast<const T*>(GetComponent(PoolOf<T>(), entity));
    }

    /// A component that the entity already has stays as it is. Returns the entity's component.
    template <class T>
    T& Add(EntityHandle entity, const T& value = {}) {
        return *static_cast<T*>(AddComponent(PoolOf<T>(), entity, &value));
    }
    /// Adds the component or replaces its value.
    template <class T>
    T& Set(EntityHandle entity, const T& value) {
        T* existing = Find<T>(entity);
        return existing ? *existing = value : Add(entity, value);
    }
    /// Frees the component's heap collections too. Returns whether there was one.
    template <class T>
    bool Remove(EntityHandle entity) {
        return RemoveComponent(PoolOf<T>(), entity);
    }

    /// `for (auto [entity, transform, health] : frame.Each<EntityTransform, Health>())`
    template <class... T>
    EntityRange<T...> Each() {
        return {entities_, heap_};
    }
    template <class... T>
    EntityRange<const T...> Each() const {
        return {entities_, heap_};
    }

    /// The first entity that has the component, or the null handle.
    template <class T>
    EntityHandle First() const {
        const uint32_t index = entities_.NextIndex(heap_, std::array{PoolOf<T>()}, 0);
        return index == kMaxEntities ? EntityHandle{} : entities_.At(index);
    }
    template <class T>
    T* FindSingleton() {
        return Find<T>(First<T>());
    }
    template <class T>
    const T* FindSingleton() const {
        return Find<T>(First<T>());
    }
    /// Creates the singleton, on an entity of its own, if there is none.
    template <class T>
    T& GetOrAddSingleton() {
        T* singleton = FindSingleton<T>();
        return singleton ? *singleton : Add<T>(Create());
    }

    // Heap collections

    /// Puts a new empty collection into the handle, and frees the one that it held.
    template <class Handle>
    Handle::View Allocate(Handle& handle, int capacity = 8) {
        Free(handle);
        handle.Offset = heap_.AllocateCollection(sizeof(typename Handle::Element), capacity);
        return Resolve(handle);
    }
    /// Collections inside the elements are the caller's to free first.
    template <class Handle>
    void Free(Handle& handle) {
        heap_.FreeCollection(std::exchange(handle.Offset, 0));
    }
    /// A collection that does not exist reads as empty.
    template <class Handle>
    Handle::View Resolve(Handle handle) {
        return {heap_, handle.Offset};
    }
    template <class Handle>
    Handle::ConstView Resolve(Handle handle) const {
        return {const_cast<FrameHeap&>(heap_), handle.Offset};
    }

    // Assets

    const AssetDatabase& Assets() const { return simulation_.Assets(); }
    const SceneMap& Map() const { return simulation_.Map(); }
    template <class T>
    const T* FindAsset(ConfigRef<T> asset) const {
        return Assets().Find(asset);
    }
    template <class T>
    const T& Asset(ConfigRef<T> asset) const {
        return Assets().Get(asset);
    }

    // Players

    /// False once the player has gone, and for a slot that nobody holds.
    bool IsPresent(PlayerSlot player) const { return StateOf(player).IsPresent; }
    PlayerBits& ConnectedPlayers() { return Global<PlayerBits>(layout_.PlayerLastConnectionState); }
    /// The command that the player sent for this tick, if it is of this type.
    template <std::derived_from<SimCommand> T>
    const T* Command(PlayerSlot player) const {
        return As<T>(StateOf(player).Command);
    }
    /// The player's join data once it has landed. It stays after the player has left, and is not checksummed.
    template <class T>
    const T* PlayerData(PlayerSlot player) const {
        return As<T>(StateOf(player).Data);
    }
    template <class T>
    void SetPlayerData(PlayerSlot player, T data) {
        players_.at(player.Index()).Data = {MessageIndexOf<T>(), std::make_shared<T>(std::move(data))};
    }
    bool HasNewPlayerData(PlayerSlot player) const { return StateOf(player).HasNewData; }

    // Signals, events and systems

    /// Calls every enabled system that implements the signal, in list order.
    template <class Interface, class... Args>
    void Signal(Args&&... args) {
        for (const SystemList::Receiver& receiver : simulation_.Systems().ReceiversOf<Interface>()) {
            if (!EnabledSystems().IsSet(receiver.System)) continue;
            (static_cast<Interface*>(receiver.Interface)->*Interface::kHandler)(*this, args...);
        }
    }
    /// Whether any enabled system implements the signal, so that raising it is worth its making.
    template <class Interface>
    bool IsHeard() const {
        return std::ranges::any_of(simulation_.Systems().ReceiversOf<Interface>(),
                                   [this](const auto& receiver) { return EnabledSystems().IsSet(receiver.System); });
    }
    /// Queues an event for the view side. A synced one is dropped on a predicted frame.
    template <class Event>
    void Raise(const Event& event) {
        if (isVerified_ || !IsSynced(Event::kFlags)) simulation_.Events().Push(event, number_, isVerified_);
    }

    /// Systems are named by their exact class: disabling one leaves its subclasses alone.
    template <std::derived_from<SimSystem> T>
    void DisableSystem() {
        DisableSystem(typeid(T));
    }
    void DisableSystem(const SimSystem& system) { DisableSystem(typeid(system)); }
    template <std::derived_from<SimSystem> T>
    bool IsSystemEnabled() const {
        return IsSystemEnabled(typeid(T));
    }

    /// The match that the frame belongs to.
    Simulation& Context() const { return simulation_; }

    // For code that works on components of any type

    const EntityTable& Entities() const { return entities_; }
    FrameHeap& Heap() { return heap_; }
    const FrameHeap& Heap() const { return heap_; }
    void* FindComponent(int pool, EntityHandle entity) const {
        const HeapOffset offset = Exists(entity) ? entities_.Find(heap_, pool, entity.Index) : 0;
        return offset == 0 ? nullptr : heap_.At<std::byte>(offset);
    }
    void* AddComponent(int pool, EntityHandle entity, const void* value);
    bool RemoveComponent(int pool, EntityHandle entity);

private:
    friend class Simulation;
    friend class Snapshot;

    struct Player {
        bool IsPresent = false;
        bool HasNewData = false;
        SimSchema::Message Command;
        SimSchema::Message Data;  ///< shared between frames, and replaced instead of changed
    };

    template <class T>
    static const T* As(const SimSchema::Message& message) {
        return message.Index == MessageIndexOf<T>() ? static_cast<const T*>(message.Value.get()) : nullptr;
    }
    /// The last entry is never written, and answers for no player.
    const Player& StateOf(PlayerSlot player) const { return players_[player ? player.Index() : kMaxPlayers]; }

    template <class T>
    T& Global(size_t offset) const {
        return *heap_.At<T>(globals_ + offset);
    }
    SystemBits& EnabledSystems() const { return Global<SystemBits>(layout_.Systems); }

    void* GetComponent(int pool, EntityHandle entity) const {
        void* component = FindComponent(pool, entity);
        if (!component) ThrowMissing(pool, entity);
        return component;
    }
    [[noreturn]] void ThrowMissing(int pool, EntityHandle entity) const;
    /// Storage that is linked to the entity, about which no system has been told.
    void* Emplace(const ComponentType& type, EntityHandle entity);
    void DisableSystem(const std::type_info& type);
    bool IsSystemEnabled(const std::type_info& type) const;

    Simulation& simulation_;
    const GlobalsLayout layout_;
    int number_ = 0;
    bool isVerified_ = true;
    EntityTable entities_;
    FrameHeap heap_;
    const HeapOffset globals_;
    std::array<Player, kMaxPlayers + 1> players_;
};

}  // namespace zovu::lockstep
