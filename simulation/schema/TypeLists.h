#pragma once

#include "platform/lockstep/frame/SchemaBuilder.h"
#include "platform/lockstep/frame/assets/EntityTemplate.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

// Each domain lists its components, assets, events and commands in a source of its own, so that they compile side by
// side. A new type is added to its domain's list.

void AddMatchTypes(SchemaBuilder& builder);
void AddMovementTypes(SchemaBuilder& builder);
void AddModeTypes(SchemaBuilder& builder);
void AddKartTypes(SchemaBuilder& builder);
void AddStealTypes(SchemaBuilder& builder);
void AddCombatTypes(SchemaBuilder& builder);
void AddBotTypes(SchemaBuilder& builder);

}  // namespace zovu::simulation
