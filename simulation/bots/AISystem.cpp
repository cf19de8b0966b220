/*
 * Each tick builds a short-lived context for every entity with a state machine agent and advances
 * that agent's graph by the frame's time step. CurrentState 0 means not set up yet, so such a bot
 * first gets its path list, blackboard and graph prepared, within the same tick. Events go to the
 * same graphs, one bot at a time.
 */
#include "simulation/bots/AISystem.h"

#include "platform/lockstep/bots/BotBlackboardInitializer.h"
#include "platform/lockstep/bots/BotStateMachine.h"
#include "platform/lockstep/frame/SimFrame.h"
#include "simulation/bots/AIContext.h"
#include "simulation/schema/bots/BotComponents.h"
#include "simulation/schema/bots/PathComponents.h"
#include "simulation/schema/match/GameInitData.h"

namespace zovu::simulation {
namespace {

/// A bot's template may bring its own graph and blackboard; otherwise it gets the map's.
void InitializeBot(const AIContext& context, BotStateMachineAgent& agent) {
    SimFrame& frame = context.Frame;
    const GameInitData& map = InitDataOf(frame);
    if (auto* path = frame.Find<PathHolder>(context.Bot)) frame.Allocate(path->PointsGroup.Points);

    // A holder on the bot wins even if its reference finds no asset: the map's is not tried then,
    // and the blackboard stays unfilled.
    const auto* holder = frame.Find<AiBlackboardInitializerHolder>(context.Bot);
    if (const auto* initializer =
            frame.FindAsset(holder ? holder->AIBlackboardInitializer : map.BlackboardInitializer)) {
        initializer->Fill(frame, context.BlackboardComponent);
    }
    // The map's graph is the fallback here only; later calls read agent.Root itself.
    frame.Asset(agent.Root ? agent.Root : map.HfsmRoot).Init(agent, context);
}

}  // namespace

void AISystem::Update(SimFrame& frame) {
    for (auto [bot, agent] : frame.Each<BotStateMachineAgent>()) {
        const AIContext context(frame, bot);
        if (agent.CurrentState == 0) InitializeBot(context, agent);
        frame.Asset(agent.Root).Update(agent, frame.DeltaTime(), context);
    }
}

void AISystem::SendAiEvent(SimFrame& frame, EntityHandle entity, FixedString64 eventName) {
    auto* agent = frame.Find<BotStateMachineAgent>(entity);
    // An event for a bot still at state 0 is dropped, not kept for later.
    if (agent && agent->CurrentState != 0)
        frame.Asset(agent->Root).TriggerEvent(*agent, eventName.View(), AIContext(frame, entity));
}

void AISystem::SendAiEventToAllBots(SimFrame& frame, FixedString64 eventName) {
    for (auto [bot, agent] : frame.Each<BotStateMachineAgent>()) SendAiEvent(frame, bot, eventName);
}

}  // namespace zovu::simulation
