/*
 * Builds a match around a list of map nodes, steps it without input, and writes down the signals
 * physics raises as readable lines. The constructor wraps the nodes in a map and hands over a
 * schema whose systems include the recorder. The recorder writes to a SignalRecord in the match's
 * context, the same one that Playground reads and empties.
 */
#include "tests/platform/lockstep/physics/Playground.h"

#include "platform/lockstep/frame/EntityOrigin.h"
#include "platform/lockstep/frame/assets/SceneMap.h"
#include "platform/lockstep/frame/systems/SceneEntitiesSystem.h"
#include "platform/lockstep/physics/PhysicsSystem.h"

namespace zovu::lockstep {
namespace {

// A static collider carries its own name, while an entity is traced through its origin to a map
// node. The cast turns a negative index into a huge one, so a single comparison rejects both ends.
// Destroyed entities come out as "nobody", which exit signals rely on.
std::string_view NameOf(const SimFrame& frame, EntityHandle entity, const StaticCollider* collider = nullptr) {
    if (collider) return collider->Name;
    const auto* origin = frame.Find<EntityOrigin>(entity);
    const std::vector<MapNode>& nodes = frame.Map().Nodes;
    return origin && static_cast<size_t>(origin->MapNode) < nodes.size() ? nodes[origin->MapNode].Name() : "nobody";
}

class RecorderSystem final : public SignalsOnlySystem,
                             public TriggerEnterSignal,
                             public TriggerExitSignal,
                             public CollisionEnterSignal,
                             public CollisionExitSignal {
public:
    void TriggerEnter(SimFrame& frame, const TriggerContact& contact) override {
        Record(frame, "TriggerEnter", contact);
    }
    void TriggerExit(SimFrame& frame, const TriggerContact& contact) override { Record(frame, "TriggerExit", contact); }
    void CollisionExit(SimFrame& frame, const CollisionContact& contact) override {
        Record(frame, "CollisionExit", contact);
    }

    void CollisionEnter(SimFrame& frame, const CollisionContact& contact) override {
        Record(frame, "CollisionEnter", contact);
        // Both sides of a collision may signal, but details are kept only from a side with a
        // movable body. When both have one, the later signal overwrites the earlier.
        const auto* body = frame.Find<DynamicBody>(contact.Entity);
        if (!body || body->IsKinematic) return;
        RecordOf(frame).LastCollision = contact;
        RecordOf(frame).VelocityAtLastCollision = body->Velocity;
    }

private:
    static SignalRecord& RecordOf(SimFrame& frame) { return frame.Context().Extension<SignalRecord>(); }

    static void Record(SimFrame& frame, const char* signal, const TriggerContact& contact) {
        RecordOf(frame).Lines.push_back(fmt::format(
            "{} {} {}", signal, NameOf(frame, contact.Trigger, contact.StaticTrigger), NameOf(frame, contact.Other)));
    }
    // Only the other side can be a static collider here, whereas for triggers it is the trigger
    // itself.
    static void Record(SimFrame& frame, const char* signal, const CollisionContact& contact) {
        RecordOf(frame).Lines.push_back(fmt::format("{} {} {}", signal, NameOf(frame, contact.Entity),
                                                    NameOf(frame, contact.Other, contact.Static)));
    }
};

// Takes over the toy game's schema and replaces just its systems. It is built once, on first use,
// and shared by all playgrounds, so it must not be changed afterwards.
const SimSchema& PhysicsSchema() {
    static const SimSchema schema = [] {
        SimSchema physics = toy::Schema();
        physics.CreateSystems = [](const RuntimeConfig&, const SimulationConfig&) {
            return MakeSystems<PhysicsSystem, SceneEntitiesSystem, RecorderSystem>();
        };
        return physics;
    }();
    return schema;
}

}  // namespace

Playground::Playground(const std::string& nodes)
    : Match(R"({"Assets": {"Physics": {"Type": "PhysicsSettings", "Layers": ["Default", "Ghost"],
                                       "IgnoredPairs": [["Default", "Ghost"]]}},
                "Nodes": [)" +
                nodes + "]}",
            PhysicsSchema()) {}

// Searches afresh on each call, so a destroyed entity is no longer found. The first match wins,
// and an unknown name gives a default handle.
EntityHandle Playground::Entity(std::string_view name) const {
    for (const auto [entity, origin] : Frame.Each<EntityOrigin>()) {
        if (NameOf(Frame, entity) == name) return entity;
    }
    return {};
}

void Playground::Run(int ticks) {
    for (int tick = 0; tick < ticks; ++tick) Context.Step(Frame, {});
}

}  // namespace zovu::lockstep
