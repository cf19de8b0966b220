/*
 * Reads a nested state machine from content and runs it. Loading flattens the tree into `States`,
 * each state before those inside it, and then reads the transitions. At run time `Init` enters the
 * first state, while `Update` and `TriggerEvent` both go through `TakeTransition`, which compares
 * lineages to decide what to leave and enter. The machine stays const throughout and a bot's
 * position lives in its agent, so `Init` must precede the other calls.
 */
#include "platform/lockstep/bots/BotStateMachine.h"

#include <algorithm>

#include "platform/lockstep/frame/assets/ContentValue.h"

namespace zovu::lockstep {
namespace {

using State = BotStateMachine::State;

/// Adds a state and those inside it, and notes where each was written.
void ReadState(const ContentValue& content, std::string name, std::vector<size_t> lineage, std::vector<State>& states,
               std::vector<ContentValue>& sources) {
    content.ExpectKeys({"Enter", "Update", "Exit", "Transitions", "States"});
    // Here the lineage holds only the ancestors, so its size is this state's depth. Depths 0 to 4
    // pass, which keeps every depth a valid index into `StateTimers`.
    if (lineage.size() == kMaxBotStateDepth) content.Fail("states that are nested less deeply");
    // Names are unique across the whole machine, not just among siblings, because `To` finds its
    // target by name alone.
    if (std::ranges::count(states, name, &State::Name) > 0) content.Fail("a name that no other state has");

    const size_t index = states.size();
    lineage.push_back(index);
    State state{.Name = std::move(name), .Lineage = lineage, .Initial = index};
    content.ReadOptional("Enter", state.Enter);
    content.ReadOptional("Update", state.Update);
    content.ReadOptional("Exit", state.Exit);
    // The state goes in before its inner ones so that it lands at `index`, and `sources` grows in
    // step with `states`.
    states.push_back(std::move(state));
    sources.push_back(content);

    if (!content.Has("States")) return;
    for (const auto& [innerName, inner] : content["States"].Members())
        ReadState(inner, innerName, lineage, states, sources);
    // The first inner state sits right behind its parent, and the recursion has already settled
    // its `Initial`. If states 1, 2 and 3 are nested in each other, 3 leads to itself, and 2 and
    // then 1 take over that 3.
    if (states.size() > index + 1) states[index].Initial = states[index + 1].Initial;
}

BotStateMachine::Transition ReadTransition(const ContentValue& content, const std::vector<State>& states) {
    content.ExpectKeys({"On", "After", "When", "Do", "To"});
    BotStateMachine::Transition transition;
    content.ReadOptional("On", transition.On);
    content.ReadOptional("After", transition.After);
    content.ReadOptional("When", transition.When);
    content.ReadOptional("Do", transition.Do);

    const auto target = std::ranges::find(states, content["To"].As<std::string>(), &State::Name);
    if (target == states.end()) content["To"].Fail("the name of a state");
    transition.Target = target - states.begin();
    return transition;
}

}  // namespace

void ReadContent(const ContentValue& content, BotStateMachine& machine) {
    std::vector<ContentValue> sources;
    ReadState(content, "", {}, machine.States, sources);
    // Transitions wait until all states are known, since one may lead to a state written further
    // down.
    for (size_t index = 0; index < sources.size(); ++index) {
        if (!sources[index].Has("Transitions")) continue;
        for (const ContentValue& transition : sources[index]["Transitions"].Items()) {
            machine.States[index].Transitions.push_back(ReadTransition(transition, machine.States));
        }
    }
}

void BotStateMachine::Init(BotStateMachineAgent& agent, const BotContext& context) const {
    agent.Root = RefTo(*this);
    EnterFrom(0, 0, agent, context);
}

void BotStateMachine::Update(BotStateMachineAgent& agent, Fixed64 deltaTime, const BotContext& context) const {
    // Timers advance before transitions are tried, so the time of this update already counts
    // towards `After`.
    for (size_t depth = 0; depth < CurrentStateOf(agent).Lineage.size(); ++depth) agent.StateTimers[depth] += deltaTime;
    TakeTransition(agent, "", context);
    // The lineage is looked up again after the transition, so states entered just now already run
    // their update actions.
    for (const size_t state : CurrentStateOf(agent).Lineage) States[state].Update.Run(context);
}

void BotStateMachine::TriggerEvent(BotStateMachineAgent& agent, std::string_view event,
                                   const BotContext& context) const {
    // An empty event would match the transitions that are meant for updates.
    if (!event.empty()) TakeTransition(agent, event, context);
}

void BotStateMachine::TakeTransition(BotStateMachineAgent& agent, std::string_view event,
                                     const BotContext& context) const {
    const std::vector<size_t>& active = CurrentStateOf(agent).Lineage;
    for (size_t depth = 0; depth < active.size(); ++depth) {
        for (const Transition& transition : States[active[depth]].Transitions) {
            if (transition.On != event || agent.StateTimers[depth] < transition.After ||
                !transition.When.Resolve(context))
                continue;

            // The states around both ends stay active. The target itself is always entered anew.
            const std::vector<size_t>& wanted = States[transition.Target].Lineage;
            // The comparison stops short of the target itself, so the target is never shared. From
            // active states {0, 1, 2} to target 1 with lineage {0, 1}, `shared` is 1: states 2 and
            // 1 exit, and 1 is entered again.
            const size_t shared =
                std::mismatch(wanted.begin(), wanted.end() - 1, active.begin(), active.end()).first - wanted.begin();
            for (size_t leaving = active.size(); leaving > shared; --leaving)
                States[active[leaving - 1]].Exit.Run(context);
            transition.Do.Run(context);
            return EnterFrom(shared, transition.Target, agent, context);
        }
    }
}

void BotStateMachine::EnterFrom(size_t depth, size_t target, BotStateMachineAgent& agent,
                                const BotContext& context) const {
    const size_t innermost = States[target].Initial;
    agent.CurrentState = static_cast<uint32_t>(innermost + 1);
    // States outside `depth` stay active and keep their time. All deeper timers restart, including
    // those of levels that the new state does not use.
    std::fill(agent.StateTimers.begin() + depth, agent.StateTimers.end(), 0);
    const std::vector<size_t>& entered = States[innermost].Lineage;
    for (; depth < entered.size(); ++depth) States[entered[depth]].Enter.Run(context);
}

}  // namespace zovu::lockstep
