#pragma once

#include <memory>
#include <vector>

#include "platform/lockstep/bots/BotBlackboard.h"
#include "platform/lockstep/frame/EntityHandle.h"
#include "platform/lockstep/frame/assets/ConfigAsset.h"

namespace zovu::lockstep {

/// The bot that a node runs for. A game derives its own, and hands that to the state machine.
struct BotContext {
    SimFrame& Frame;
    EntityHandle Bot;
};

// A node holds its settings and no state. A game lists its node types among its asset types; content writes one as
// "Name" or {"Name": {settings}}.

struct BotAction : ConfigAsset {
    virtual void Run(const BotContext& context) const = 0;
};

template <class T>
struct BotFunction : ConfigAsset {
    virtual T Evaluate(const BotContext& context) const = 0;
};

using BotDecision = BotFunction<bool>;

/// A node's input: a literal, a blackboard entry `{"Key": name}`, or a function, which runs at each reading.
/// A `BotParam<bool>` may also be `{"Not": condition}`, `{"All": [conditions]}` or `{"Any": [conditions]}`.
template <class T>
struct BotParam {
    T Literal{};
    std::shared_ptr<const BotFunction<T>> Function;

    T Resolve(const BotContext& context) const { return Function ? Function->Evaluate(context) : Literal; }
};
template <class T>
void ReadContent(const ContentValue& content, BotParam<T>& param);

/// Actions in order. Among them may stand `{"If": condition, "Then": [actions], "Else": [actions]}`.
struct BotActions {
    std::vector<std::shared_ptr<const BotAction>> Actions;

    void Run(const BotContext& context) const {
        for (const auto& action : Actions) action->Run(context);
    }
};
void ReadContent(const ContentValue& content, BotActions& actions);

}  // namespace zovu::lockstep
