#pragma once

namespace zovu::lockstep {

class SchemaBuilder;

/// Every schema has these, since maps are made of colliders.
void AddPhysicsTypes(SchemaBuilder& builder);

}  // namespace zovu::lockstep
