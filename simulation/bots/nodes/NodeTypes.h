#pragma once

namespace zovu::lockstep {
class SchemaBuilder;
}

/// The vocabulary of the bots' graphs. Only content names a node, so each lives in its group's source alone.
namespace zovu::simulation::bots {

void AddValueNodes(lockstep::SchemaBuilder& builder);
void AddLifeNodes(lockstep::SchemaBuilder& builder);
void AddInputNodes(lockstep::SchemaBuilder& builder);
void AddPathNodes(lockstep::SchemaBuilder& builder);
void AddCourseNodes(lockstep::SchemaBuilder& builder);
void AddKartNodes(lockstep::SchemaBuilder& builder);
void AddKingRingNodes(lockstep::SchemaBuilder& builder);
void AddMoveTargetNodes(lockstep::SchemaBuilder& builder);
void AddSoccerNodes(lockstep::SchemaBuilder& builder);

inline void AddNodeTypes(lockstep::SchemaBuilder& builder) {
    AddValueNodes(builder);
    AddLifeNodes(builder);
    AddInputNodes(builder);
    AddPathNodes(builder);
    AddCourseNodes(builder);
    AddKartNodes(builder);
    AddKingRingNodes(builder);
    AddMoveTargetNodes(builder);
    AddSoccerNodes(builder);
}

}  // namespace zovu::simulation::bots
