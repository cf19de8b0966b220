#pragma once

#include <memory>
#include <span>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/lockstep/frame/EntityHandle.h"
#include "platform/lockstep/frame/assets/ConfigAsset.h"

namespace zovu::lockstep {

class ContentValue;
class SimFrame;
struct ComponentType;
struct TypeInfo;

/// An entity's index among the map's entities plus one; 0 is none.
using SceneEntityId = int32_t;
/// What a template calls the entity that is being created from it.
inline constexpr SceneEntityId kEntityItself = 1;

struct MaterializeContext {
    EntityHandle Entity;
    std::span<const EntityHandle> SceneEntities;  ///< for a template, the new entity alone
};

/// An authored value, ready to be copied into a frame: its bytes, and the places that only a frame can fill.
struct PrototypeData {
    struct EntityLink {
        size_t Offset;
        SceneEntityId Id;
    };
    struct Collection {
        size_t Offset;
        const TypeInfo* Type;
        std::vector<PrototypeData> Elements;
    };

    std::vector<std::byte> Image;
    std::vector<EntityLink> Entities;
    std::vector<Collection> Collections;

    static PrototypeData Read(const ContentValue& content, const TypeInfo& type);

    size_t OffsetOf(const void* field) const { return static_cast<const std::byte*>(field) - Image.data(); }
    /// Writes the value to `result`. An entity that cannot be resolved is logged and left null.
    void Materialize(SimFrame& frame, void* result, const MaterializeContext& context) const;
};

struct ComponentPrototype {
    const ComponentType* Type = nullptr;
    PrototypeData Data;

    /// Returns false if the entity does not exist, or had the component, whose value is then replaced.
    bool AddToEntity(SimFrame& frame, const MaterializeContext& context) const;
};

/// An entity's authored components, in the order of their type ids, which is the order in which they are added.
struct EntityPrototype {
    std::vector<ComponentPrototype> Components;

    void AddToEntity(SimFrame& frame, const MaterializeContext& context) const;
    /// The authored value of a component, in which entities and heap collections are null; null if there is none.
    const void* FindComponent(int pool) const;
};
ZOVU_FIELDS(EntityPrototype)
/// `{"ComponentName": {fields}, ...}`
void ReadContent(const ContentValue& content, EntityPrototype& prototype);

struct EntityTemplate : ConfigAsset {
    EntityPrototype Prototype;
    std::shared_ptr<const nlohmann::ordered_json> Look;  ///< for the client; may be null
    std::shared_ptr<const nlohmann::ordered_json> View;  ///< for the client; may be null
};
ZOVU_FIELDS(EntityTemplate)
void ReadContent(const ContentValue& content, EntityTemplate& entityTemplate);

}  // namespace zovu::lockstep
