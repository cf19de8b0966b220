#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/lockstep/frame/EntityTable.h"
#include "platform/lockstep/frame/RuntimeConfig.h"
#include "platform/lockstep/frame/TickInput.h"
#include "platform/lockstep/frame/systems/EventQueue.h"
#include "platform/lockstep/frame/systems/SystemList.h"

namespace zovu::lockstep {

struct ComponentType {
    using Notify = void (*)(SimFrame& frame, EntityHandle entity, void* component);

    const TypeInfo* Type = nullptr;
    int Pool = 0;
    bool IsFramework = false;
    Notify RaiseAdded = nullptr;
    Notify RaiseRemoved = nullptr;
};

/// A command or the join data: a record that arrives as bytes and lives outside the frame.
struct MessageType {
    const TypeInfo* Type = nullptr;
    int Index = 0;
    std::shared_ptr<void> (*Create)() = nullptr;
};

struct AssetType {
    const TypeInfo* Type = nullptr;
    std::unique_ptr<ConfigAsset> (*Create)() = nullptr;
    /// The address of the whole object, which the fields' offsets count from.
    void* (*Object)(ConfigAsset& asset) = nullptr;
};

struct EventType {
    const TypeInfo* Type = nullptr;
    EventFlags Flags = EventFlags::None;
};

/// The game's globals record, and where in it the framework's own fields lie.
struct GlobalsLayout {
    const TypeInfo* Type = nullptr;
    size_t Map = 0;
    size_t PlayerLastConnectionState = 0;
    size_t DeltaTime = 0;
    size_t RngSession = 0;
    size_t Systems = 0;
};

struct MessageFamily;

template <class T>
int MessageIndexOf() {
    return TypeIndex<MessageFamily>::Of<T>;
}

/// All that the framework knows of a game. Made once with a `SchemaBuilder`.
struct SimSchema {
    std::vector<ComponentType> Components;  ///< by type id: the framework's, then the game's by name
    std::vector<MessageType> Commands;      ///< by wire id
    std::vector<EventType> Events;          ///< by id
    std::vector<AssetType> Assets;
    GlobalsLayout Globals;
    MessageType PlayerData;
    const TypeInfo* MapSettings = nullptr;  ///< the asset type of each map's settings

    /// Stores one player's controls in the globals, before the systems run.
    void (*SetPlayerInput)(SimFrame& frame, PlayerSlot player, PackedInput input) = nullptr;
    SystemArray (*CreateSystems)(const RuntimeConfig& config, const SimulationConfig& settings) = nullptr;

    std::array<int16_t, kMaxComponentTypes> ComponentIdByPool{};  ///< -1 for a type that the game does not list

    /// Throws `SimError` for a type that the game does not list.
    const ComponentType& ComponentOfPool(int pool) const;
    const ComponentType* FindComponent(std::string_view name) const;
    const AssetType* FindAssetType(std::string_view name) const;

    /// The bytes of `PlayerTick::Command`.
    template <std::derived_from<SimCommand> Command>
    Bytes EncodeCommand(const Command& command) const {
        return EncodeCommand(MessageIndexOf<Command>(), &command);
    }
    /// The bytes of `PlayerTick::PlayerData`.
    template <class T>
    Bytes EncodePlayerData(const T& data) const {
        return EncodePlayerData(MessageIndexOf<T>(), &data);
    }
    Bytes EncodeCommand(int messageIndex, const void* command) const;
    Bytes EncodePlayerData(int messageIndex, const void* data) const;

    struct Message {
        int Index = -1;
        std::shared_ptr<const void> Value;
    };
    /// One record of each command type, to decode into without allocating.
    using CommandStorage = std::vector<std::shared_ptr<void>>;
    CommandStorage MakeCommandStorage() const;

    /// These throw `DecodeError`. A command lasts until its storage is used again.
    Message DecodeCommand(ByteSpan bytes, const CommandStorage& storage) const;
    Message DecodePlayerData(ByteSpan bytes) const;
};

}  // namespace zovu::lockstep
