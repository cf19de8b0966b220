/*
 * Registers what bots need in the schema: the framework's components and assets, the state
 * machine's node types and the game's own path and target components.
 */
#include "platform/lockstep/bots/BotBlackboardInitializer.h"
#include "platform/lockstep/bots/BotStateMachine.h"
#include "platform/lockstep/bots/BotStateMachineAgent.h"
#include "platform/lockstep/bots/NavPathfinder.h"
#include "simulation/bots/nodes/NodeTypes.h"
#include "simulation/schema/TypeLists.h"
#include "simulation/schema/bots/BotComponents.h"
#include "simulation/schema/bots/PathComponents.h"

namespace zovu::simulation {

void AddBotTypes(SchemaBuilder& builder) {
    builder.AddFrameworkComponents<NavPathfinder, BotStateMachineAgent, BotBlackboard>();
    builder.AddAssets<BotStateMachine, BotBlackboardInitializer>();
    bots::AddNodeTypes(builder);
    // Only components belong here. `PathPointsGroup` is left out because it exists just as a field
    // inside `PathPoint` and `PathHolder`.
    builder.AddComponents<PathPoint, PathPointLite, PathPointsHolder, PathHolder, PathKing, BotsSpawner,
                          PathTargetHolder, MovePositionTarget, SoccerPathHolder, AiBlackboardInitializerHolder>();
}

}  // namespace zovu::simulation
