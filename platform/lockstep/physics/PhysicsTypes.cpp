/*
 * Registers the component and asset types of physics with a schema builder in a single call.
 */
#include "platform/lockstep/physics/PhysicsTypes.h"

#include "platform/lockstep/frame/SchemaBuilder.h"
#include "platform/lockstep/physics/DynamicBody.h"
#include "platform/lockstep/physics/PhysicsState.h"
#include "platform/lockstep/physics/ShapeCollider.h"
#include "platform/lockstep/physics/mover/CharacterMover.h"

namespace zovu::lockstep {

void AddPhysicsTypes(SchemaBuilder& builder) {
    // `PhysicsState` goes in with the components, although the systems use it as a singleton.
    builder.AddFrameworkComponents<ShapeCollider, DynamicBody, BodyJoints, CharacterMover, PhysicsState>();
    builder.AddAssets<PhysicsSettings, SurfaceMaterial, CompoundShape, CharacterMoverConfig>();
}

}  // namespace zovu::lockstep
