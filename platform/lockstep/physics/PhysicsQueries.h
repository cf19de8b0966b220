#pragma once

#include <optional>

#include "platform/lockstep/frame/EntityHandle.h"
#include "platform/lockstep/physics/ScratchVector.h"
#include "platform/lockstep/physics/StaticCollider.h"
#include "platform/lockstep/physics/geometry/Bounds.h"

namespace zovu::lockstep {

class PhysicsScene;
struct SceneShape;

/// The kinds of collider that a query sees. A trigger needs both `Triggers` and the flag of its own kind.
enum class QueryFlags : uint8_t {
    Statics = 1,
    Kinematics = 2,
    Dynamics = 4,
    Triggers = 8,
    Solids = Statics | Kinematics | Dynamics,
    All = Solids | Triggers,
};

constexpr QueryFlags operator|(QueryFlags a, QueryFlags b) {
    return static_cast<QueryFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool HasFlag(QueryFlags flags, QueryFlags flag) {
    return (flags | flag) == flags;
}

struct QueryFilter {
    PhysicsLayerMask Layers;
    QueryFlags Flags = QueryFlags::Solids;
    EntityHandle Ignored;
};

struct QueryHit {
    EntityHandle Entity;                     ///< None for a static collider.
    const StaticCollider* Static = nullptr;  ///< Null for an entity.
    FixedVector3 Point;                      ///< On the collider's surface.
    FixedVector3 Normal;                     ///< Out of the collider.
    Fixed64 Distance;                        ///< Along a ray; for an overlap, its depth as a negative number.
    ConfigRef<SurfaceMaterial> Material;
    int UserTag = 0;  ///< Of the shape that was hit.
    bool IsTrigger = false;
};

/// One hit for each shape, so a compound may be in it more than once.
using QueryHits = ScratchVector<QueryHit>;

// Queries see an entity where it stood at this tick's physics step or after its mover's last move. A collider that is
// added, switched on or off, or destroyed counts at once. A ray's direction may have any length, and a ray ignores a
// shape that it starts in.

std::optional<QueryHit> Raycast(const SimFrame& frame, const FixedVector3& origin, const FixedVector3& direction,
                                Fixed64 length, const QueryFilter& filter = {});
std::optional<QueryHit> Linecast(const SimFrame& frame, const FixedVector3& from, const FixedVector3& to,
                                 const QueryFilter& filter = {});

/// Nearest first.
QueryHits RaycastAll(const SimFrame& frame, const FixedVector3& origin, const FixedVector3& direction, Fixed64 length,
                     const QueryFilter& filter = {});

/// Static colliders first, and then entities by index.
QueryHits OverlapSphere(const SimFrame& frame, const FixedVector3& center, Fixed64 radius,
                        const QueryFilter& filter = {});

/// Many short rays in one direction through one small place, such as a vehicle's wheels: the shapes there are gathered
/// once, and each ray then finds what `Raycast` would. Nothing may be moved, added or switched while the batch is in
/// use.
class RayBatch {
public:
    /// `bounds` must hold every ray to come, end to end.
    RayBatch(const SimFrame& frame, const Bounds& bounds, const FixedVector3& direction,
             const QueryFilter& filter = {});

    /// As `Raycast` in the batch's direction and with its filter. Throws `SimError` for a ray that leaves the bounds.
    std::optional<QueryHit> Raycast(const FixedVector3& origin, Fixed64 length) const;

private:
    const PhysicsScene& scene_;
    Bounds bounds_;
    FixedVector3 direction_;  ///< of unit length
    ScratchVector<const SceneShape*> shapes_;
};

/// Lets the rest of this tick's queries see entities that have been moved since the physics step.
void RefreshColliders(const SimFrame& frame);

}  // namespace zovu::lockstep
