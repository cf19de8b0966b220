/*
 * Runs a fixed physics course in Bullet: balls and crates that get kicked, characters that run and
 * jump, and rays cast from the characters, over a floor with a grid of obstacles. The scene offers
 * a constructor that takes the body count, Tick and IsOnCourse, and is handed to the Measure
 * template as a type. Every tick sets the inputs, steps the world once and then casts rays against
 * the result. Jumps and ray hits are added up in the caller's Activity.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletDynamics/Character/btKinematicCharacterController.h>
#include <btBulletDynamicsCommon.h>

#include "bench/yardstick/Yardstick.h"

namespace zovu::yardstick {
namespace {

constexpr float kTickSeconds = 1.0f / 60;
constexpr float kGravity = 20;

btTransform PlacedAt(const btVector3& position) {
    return btTransform(btQuaternion::getIdentity(), position);
}

btVector3 OnCircle(float angle, float radius, float height) {
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

// The height is dropped, so the heading is level. safeNormalize avoids a division by zero when one
// point is right above the other.
btVector3 LevelHeading(const btVector3& from, const btVector3& to) {
    return btVector3(to.x() - from.x(), 0, to.z() - from.z()).safeNormalize();
}

class BulletScene {
public:
    explicit BulletScene(int bodyCount) {
        // Has to be in place before the characters join the world: ghost objects learn of their
        // overlapping pairs through this callback, and the character controller finds its contacts
        // in those pairs.
        broadphase_.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs_);
        world_.setGravity({0, -kGravity, 0});
        // The default recomputes the bounds of every static box on every tick.
        world_.setForceUpdateAllAabbs(false);
        // The floor tiles are 4 wide and 1 high with their centres at -0.5, so they join into a
        // surface at height 0 from -40 to 40. The obstacles are 0.8 high with centres at 0.4, so
        // they stand on it.
        AddGrid(tileShape_, 20, 4, -0.5f);
        AddGrid(obstacleShape_, 10, 6, 0.4f);
        for (int i = 0; i < bodyCount; ++i) AddDynamicBody(i, bodyCount);
        for (int i = 0; i < kCharacters; ++i) AddCharacter(i);
    }

    void Tick(int tick, Activity& activity) {
        SteerCharacters(tick, activity);
        KickBodies(tick);
        // With 0 as the maximum of substeps Bullet takes the given time as one single step, so a
        // tick is always one step and no time is carried over.
        world_.stepSimulation(kTickSeconds, 0);
        CastRays(tick, activity);
    }

    bool IsOnCourse() const {
        // The floor's surface is at 0 and these positions are centres, so a centre at or below 0
        // has sunk into the floor or fallen off it.
        return std::ranges::all_of(characters_, [](const auto& character) { return character->Position().y() > 0; }) &&
               std::ranges::all_of(dynamics_, [](const auto* body) { return body->getCenterOfMassPosition().y() > 0; });
    }

private:
    // The controller points to the ghost, so it is declared second and destroyed first. Each
    // Character is allocated on its own, which keeps these addresses valid when the vector grows.
    struct Character {
        btPairCachingGhostObject Ghost;
        std::unique_ptr<btKinematicCharacterController> Controller;

        const btVector3& Position() const { return Ghost.getWorldTransform().getOrigin(); }
    };

    btRigidBody* AddBody(btCollisionShape& shape, float mass, const btVector3& position) {
        btVector3 inertia(0, 0, 0);
        // Mass 0 means a static body to Bullet, and its inertia stays zero.
        if (mass > 0) shape.calculateLocalInertia(mass, inertia);
        // There is no motion state, so the start position is taken from m_startWorldTransform
        // below.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
        info.m_startWorldTransform = PlacedAt(position);
        info.m_friction = 0.5f;
        info.m_linearDamping = info.m_angularDamping = 0.05f;
        // bodies_ owns the body; the world and dynamics_ hold plain pointers to it.
        world_.addRigidBody(bodies_.emplace_back(std::make_unique<btRigidBody>(info)).get());
        return bodies_.back().get();
    }

    void AddGrid(btCollisionShape& shape, int perSide, float spacing, float height) {
        // Centres the grid on the origin: 20 tiles 4 apart start at -38 and end at 38.
        const float first = -spacing * (perSide - 1) / 2;
        for (int x = 0; x < perSide; ++x) {
            for (int z = 0; z < perSide; ++z) AddBody(shape, 0, {first + spacing * x, height, first + spacing * z});
        }
    }

    void AddDynamicBody(int index, int bodyCount) {
        btCollisionShape& shape = index % 2 ? static_cast<btCollisionShape&>(crateShape_) : ballShape_;
        dynamics_.push_back(AddBody(shape, 10, OnCircle(SIMD_2_PI * index / bodyCount, kBodyCircle, 3)));
        // A body at rest would fall asleep and cost almost nothing; this keeps the load the same
        // through the run.
        dynamics_.back()->setActivationState(DISABLE_DEACTIVATION);
    }

    void AddCharacter(int index) {
        auto& [ghost, controller] = *characters_.emplace_back(std::make_unique<Character>());
        ghost.setCollisionShape(&capsuleShape_);
        ghost.setCollisionFlags(btCollisionObject::CF_CHARACTER_OBJECT);
        // 0.4 is the step height. The obstacles are 0.8 high, so a character cannot simply step
        // onto one.
        controller = std::make_unique<btKinematicCharacterController>(&ghost, &capsuleShape_, 0.4f, btVector3(0, 1, 0));
        controller->setGravity({0, -kGravity, 0});
        // Placed after the controller exists, because its constructor rotates the ghost.
        ghost.setWorldTransform(PlacedAt(OnCircle(SIMD_2_PI * index / kCharacters, kCharacterCircle, 2)));
        // The mask leaves out the character group, so characters collide with the course and the
        // bodies but not with each other.
        world_.addCollisionObject(&ghost, btBroadphaseProxy::CharacterFilter,
                                  btBroadphaseProxy::StaticFilter | btBroadphaseProxy::DefaultFilter);
        // As an action, the controller is updated by the world inside stepSimulation.
        world_.addAction(controller.get());
    }

    void SteerCharacters(int tick, Activity& activity) {
        for (int i = 0; i < kCharacters; ++i) {
            btKinematicCharacterController& controller = *characters_[i]->Controller;
            // The goal starts 0.5 rad ahead of the character and circles at 0.4 rad/s. For
            // character 0 at tick 60 the angle is 0.4 + 0.5 = 0.9.
            const btVector3 goal =
                OnCircle(SIMD_2_PI * i / kCharacters + 0.4f * kTickSeconds * tick + 0.5f, kCharacterCircle, 0);
            // Bullet takes the walk direction as the distance per step, not as a velocity, hence
            // the factor kTickSeconds.
            controller.setWalkDirection(LevelHeading(characters_[i]->Position(), goal) * kRunSpeed * kTickSeconds);
            if (IsTimeToJump(tick, i) && controller.canJump()) {
                controller.jump({0, kJumpSpeed, 0});
                ++activity.Jumps;
            }
        }
    }

    void KickBodies(int tick) {
        const int bodyCount = static_cast<int>(dynamics_.size());
        for (int i = 0; i < bodyCount; ++i) {
            if (!IsTimeToKick(tick, i)) continue;
            const btVector3 home = OnCircle(SIMD_2_PI * i / bodyCount, kBodyCircle, 0);
            // Replaces the velocity instead of adding to it. 5 upward against a gravity of 20
            // gives about half a second of flight.
            dynamics_[i]->setLinearVelocity(LevelHeading(dynamics_[i]->getCenterOfMassPosition(), home) * 4 +
                                            btVector3(0, 5, 0));
        }
    }

    void CastRays(int tick, Activity& activity) {
        for (int i = 0; i < kRaysPerTick; ++i) {
            // The fan turns by 0.01 rad a tick. Before normalising, the slope runs from -0.05 to
            // -0.25 in five values; ray 7 gets -0.15.
            const btVector3 direction =
                OnCircle(SIMD_2_PI * i / kRaysPerTick + 0.01f * tick, 1, -0.05f - 0.05f * (i % 5)).normalized();
            // 0.6 from the centre is outside the capsule's radius of 0.4, so a ray does not start
            // inside its own character.
            const btVector3 from = characters_[i % kCharacters]->Position() + direction * 0.6f;
            const btVector3 to = from + direction * kRayLength;
            btCollisionWorld::ClosestRayResultCallback result(from, to);
            world_.rayTest(from, to, result);
            activity.RayHits += result.hasHit();
        }
    }

    // Bullet's boxes take half extents, so this tile measures 4 by 1 by 4.
    btBoxShape tileShape_{{2, 0.5f, 2}};
    btBoxShape obstacleShape_{{1, 0.4f, 1}};
    btBoxShape crateShape_{{0.5f, 0.5f, 0.5f}};
    btSphereShape ballShape_{0.5f};
    // Radius 0.4 and 1.0 between the centres of the caps, 1.8 in total.
    btCapsuleShape capsuleShape_{0.4f, 1.0f};

    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<Character>> characters_;
    std::vector<btRigidBody*> dynamics_;

    // The world is declared after everything that it points to, so it is destroyed first.
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btGhostPairCallback ghostPairs_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
};

BENCHMARK(Measure<BulletScene>)->Name("Yardstick/Bullet")->Iterations(kMeasuredTicks)->Unit(benchmark::kMicrosecond);
// The number in the name is written by hand and has to follow 2 * kBodies.
BENCHMARK(Measure<BulletScene, 2 * kBodies>)
    ->Name("Yardstick/Bullet/Bodies/40")
    ->Iterations(kMeasuredTicks)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Measure<BulletScene, 3 * kBodies>)
    ->Name("Yardstick/Bullet/Bodies/60")
    ->Iterations(kMeasuredTicks)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zovu::yardstick
