/*
 * Runs the physics course in the lockstep engine, with fixed-point numbers and entities in a
 * SimFrame. The course and the entity templates come from a JSON text; the constructor places the
 * bodies and runners in the frame. Each tick kicks bodies, steps the simulation, moves the
 * characters directly and then casts rays, so the rays see the new positions. Like any scene given
 * to Measure here, it reports jumps and hits through Activity and has IsOnCourse to tell whether
 * everything is still above the floor.
 */
#include <vector>

#include "bench/yardstick/Yardstick.h"
#include "platform/lockstep/frame/SchemaBuilder.h"
#include "platform/lockstep/frame/assets/SceneMap.h"
#include "platform/lockstep/physics/DynamicBody.h"
#include "platform/lockstep/physics/PhysicsSystem.h"
#include "platform/lockstep/physics/mover/CharacterMover.h"

namespace zovu::yardstick {
namespace {

using namespace lockstep;

// Boxes are given in full size. The floor is 20 by 20 tiles from -38 in steps of 4 with its
// surface at 0, and the obstacles are 10 by 10 from -27 in steps of 6. Crate takes the mass and
// drag of Ball and replaces the sphere with a box. The runner's capsule is shifted up by 0.9, half
// its height, so a runner's position is at its feet.
constexpr const char* kCourse = R"({
  "Assets": {
    "Ball": {"Type": "EntityTemplate", "Components": {
      "ShapeCollider": {"Sphere": 0.5}, "DynamicBody": {"Mass": 10, "Drag": 0.05, "AllowSleeping": false}}},
    "Crate": {"Base": "Ball", "Components": {"ShapeCollider": {"Sphere": null, "Box": [1, 1, 1]}}},
    "Runner": {"Type": "EntityTemplate", "Components": {
      "ShapeCollider": {"Capsule": [0.4, 1.8], "Offset": [0, 0.9, 0]},
      "CharacterMover": {"Config": {"Height": 1.8, "Gravity": 20}}}}
  },
  "Nodes": [
    {"Box": [4, 1, 4], "Position": [-38, -0.5, -38],
     "Repeat": [{"Count": 20, "Step": [4, 0, 0]}, {"Count": 20, "Step": [0, 0, 4]}]},
    {"Box": [2, 0.8, 2], "Position": [-27, 0.4, -27],
     "Repeat": [{"Count": 10, "Step": [6, 0, 0]}, {"Count": 10, "Step": [0, 0, 6]}]}
  ]
})";

struct Globals {
    SystemBits Systems;
    SimRandom RngSession;
    Fixed64 DeltaTime;
    PlayerBits PlayerLastConnectionState;
    ConfigRef<SceneMap> Map;
};
// Names the fields of Globals again, so a change to the struct has to be made here too.
ZOVU_FIELDS(Globals, Systems, RngSession, DeltaTime, PlayerLastConnectionState, Map)

SimSchema PhysicsOnlySchema() {
    SchemaBuilder builder;
    builder.SetGlobals<Globals>();
    builder.SetMapSettings<SimulationConfig>();
    // The input handler does nothing and PhysicsSystem is the only system, so a step runs no game
    // rules.
    return builder.Build([](SimFrame&, PlayerSlot, PackedInput) {},
                         [](const RuntimeConfig&, const SimulationConfig&) { return MakeSystems<PhysicsSystem>(); });
}

FixedVector3 OnCircle(Fixed64 angle, Fixed64 radius, Fixed64 height) {
    return {radius * Cos(angle), height, radius * Sin(angle)};
}

class LockstepScene {
public:
    explicit LockstepScene(int bodyCount) : bodies_(bodyCount) {
        // Comes before the first Create, which puts entities into this frame.
        simulation_.Initialize(frame_);
        for (int i = 0; i < bodyCount; ++i) {
            bodies_[i] =
                Create(i % 2 ? "Course/Crate" : "Course/Ball", OnCircle(kTwoPi * i / bodyCount, kBodyCircle, 3));
        }
        // 1.1 is the height of the feet; with the offset of 0.9 the capsule's centre starts at 2.
        for (int i = 0; i < kCharacters; ++i) {
            characters_[i] = Create("Course/Runner", OnCircle(kTwoPi * i / kCharacters, kCharacterCircle, 1.1_fx));
        }
    }

    void Tick(int tick, Activity& activity) {
        // The kicks come before the step, so the new velocities count in the same tick. The
        // characters move after it and meet the bodies where the step left them.
        KickBodies(tick);
        simulation_.Step(frame_, input_);
        MoveCharacters(tick, activity);
        CastRays(tick, activity);
    }

    bool IsOnCourse() const {
        // A runner's position is at its feet, which rest at about 0, so the limit lies slightly
        // below the floor's surface.
        const auto isAboveFloor = [this](EntityHandle entity) { return PositionOf(entity).Y > -0.01_fx; };
        return std::ranges::all_of(characters_, isAboveFloor) && std::ranges::all_of(bodies_, isAboveFloor);
    }

private:
    EntityHandle Create(std::string_view source, const FixedVector3& position) {
        // The name has to exist in the course, because the result of the lookup is dereferenced
        // without a check. "Course" is the name under which the map was added.
        const EntityHandle entity = frame_.Create(RefTo(*assets_.FindNamed<EntityTemplate>(source)));
        frame_.Get<EntityTransform>(entity).Position = position;
        return entity;
    }

    const FixedVector3& PositionOf(EntityHandle entity) const { return frame_.Get<EntityTransform>(entity).Position; }

    FixedVector3 LevelHeading(EntityHandle entity, const FixedVector3& goal) const {
        return (goal - PositionOf(entity)).Horizontal().Normalized();
    }

    /// Each character chases its own point, which circles the course.
    void MoveCharacters(int tick, Activity& activity) {
        for (int i = 0; i < kCharacters; ++i) {
            auto& mover = frame_.Get<CharacterMover>(characters_[i]);
            // Only a jump from the ground is made and counted; if the runner is in the air at its
            // time to jump, that turn passes.
            if (IsTimeToJump(tick, i) && mover.Grounded) {
                mover.Jump(frame_, false, kJumpSpeed);
                ++activity.Jumps;
            }
            mover.MaxSpeed = kRunSpeed;
            // The goal starts 0.5 rad ahead on the same circle and moves on with the tick, so the
            // runner keeps having a point to chase.
            const FixedVector3 goal =
                OnCircle(kTwoPi * i / kCharacters + 0.4_fx * tick * kTickSeconds + 0.5_fx, kCharacterCircle, 0);
            mover.Move(frame_, characters_[i], LevelHeading(characters_[i], goal));
        }
    }

    /// Throws each body back toward its start, so that contacts keep forming and breaking.
    void KickBodies(int tick) {
        const int bodyCount = static_cast<int>(bodies_.size());
        for (int i = 0; i < bodyCount; ++i) {
            if (!IsTimeToKick(tick, i)) continue;
            const FixedVector3 home = OnCircle(kTwoPi * i / bodyCount, kBodyCircle, 0);
            // The heading has length 1, so the body gets a level speed of 4 and 5 upward, whatever
            // its velocity was.
            frame_.Get<DynamicBody>(bodies_[i]).Velocity = LevelHeading(bodies_[i], home) * 4 + FixedVector3{0, 5, 0};
        }
    }

    /// The rays fan outward and slightly down, from just outside each character's middle.
    void CastRays(int tick, Activity& activity) {
        for (int i = 0; i < kRaysPerTick; ++i) {
            // i % 5 gives five slopes: ray 0 drops by 0.05 and ray 4 by 0.25 for each unit of
            // level distance.
            const FixedVector3 direction =
                OnCircle(kTwoPi * i / kRaysPerTick + 0.01_fx * tick, 1, -0.05_fx * (1 + i % 5)).Normalized();
            // Up 0.9 from the feet to the capsule's middle, then 0.6 along the ray, past the
            // radius of 0.4.
            const FixedVector3 from =
                PositionOf(characters_[i % kCharacters]) + FixedVector3{0, 0.9_fx, 0} + direction * 0.6_fx;
            activity.RayHits += Raycast(frame_, from, direction, kRayLength).has_value();
        }
    }

    // The order of these members matters: the assets are built from the schema, the simulation
    // from the assets and the frame from the simulation.
    const SimSchema schema_ = PhysicsOnlySchema();
    AssetDatabase assets_{schema_, "no-content"};
    // The map is added while this member is initialised, so the templates are there when the
    // constructor's body creates entities.
    Simulation simulation_{assets_, {.Map = RefTo(assets_.AddMap("Course", kCourse))}};
    SimFrame frame_{simulation_};
    // Stays as constructed: each step gets the same input.
    const TickInput input_;
    std::vector<EntityHandle> bodies_;
    std::array<EntityHandle, kCharacters> characters_;
};

BENCHMARK(Measure<LockstepScene>)
    ->Name("Yardstick/Lockstep")
    ->Iterations(kMeasuredTicks)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Measure<LockstepScene, 2 * kBodies>)
    ->Name("Yardstick/Lockstep/Bodies/40")
    ->Iterations(kMeasuredTicks)
    ->Unit(benchmark::kMicrosecond);
// As with the 40 above, the 60 in the name has to match the body count, here 3 * kBodies.
BENCHMARK(Measure<LockstepScene, 3 * kBodies>)
    ->Name("Yardstick/Lockstep/Bodies/60")
    ->Iterations(kMeasuredTicks)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zovu::yardstick
