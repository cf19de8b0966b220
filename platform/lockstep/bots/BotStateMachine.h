#pragma once

#include "platform/lockstep/bots/BotNode.h"
#include "platform/lockstep/bots/BotStateMachineAgent.h"

namespace zovu::lockstep {

/// A hierarchical state machine (docs/bots.md). Outer states come first: their transitions win, and their actions
/// run before those of the states inside them.
struct BotStateMachine : ConfigAsset {
    struct Transition {
        std::string On;  ///< the event that it waits for; empty if it is tried on every update
        Fixed64 After;   ///< seconds that its state must have been active
        BotParam<bool> When{true};
        BotActions Do;
        size_t Target = 0;
    };
    struct State {
        std::string Name;
        std::vector<size_t> Lineage;  ///< from the root down to this state
        size_t Initial = 0;           ///< the innermost state that entering this one leads to
        BotActions Enter;
        BotActions Update;
        BotActions Exit;
        std::vector<Transition> Transitions;
    };

    std::vector<State> States;  ///< the root first

    void Init(BotStateMachineAgent& agent, const BotContext& context) const;
    /// Takes at most one transition, and then runs the active states' actions.
    void Update(BotStateMachineAgent& agent, Fixed64 deltaTime, const BotContext& context) const;
    void TriggerEvent(BotStateMachineAgent& agent, std::string_view event, const BotContext& context) const;

    const State& CurrentStateOf(const BotStateMachineAgent& agent) const { return States.at(agent.CurrentState - 1); }

private:
    void TakeTransition(BotStateMachineAgent& agent, std::string_view event, const BotContext& context) const;
    void EnterFrom(size_t depth, size_t target, BotStateMachineAgent& agent, const BotContext& context) const;
};
ZOVU_FIELDS(BotStateMachine)
void ReadContent(const ContentValue& content, BotStateMachine& machine);

}  // namespace zovu::lockstep
