// Nodes over the blackboard, numbers and the log. A timer is an entry that counts seconds down.

#include "platform/lockstep/frame/SchemaBuilder.h"
#include "simulation/bots/AIContext.h"
#include "simulation/bots/nodes/NodeTypes.h"
#include "simulation/bots/nodes/Steering.h"

namespace zovu::simulation::bots {
namespace {

// Only tests the timer; counting it down is left to others. With restart and a value of 5 it is
// true once, then false until those 5 seconds have been counted off. Without restart it stays
// true.
bool IsOver(Fixed64& timer, bool restart, Fixed64 restartValue) {
    if (timer > 0) return false;
    if (restart) timer = restartValue;
    return true;
}

struct ResetTimer final : AIAction {
    BotBlackboardKey TimerKey;
    Fixed64 DefaultTimerValue;

    void Update(const AIContext& bot) const override { bot.Number(TimerKey) = DefaultTimerValue; }
};
ZOVU_FIELDS(ResetTimer, TimerKey, DefaultTimerValue)

struct ResetTimerWithAiParam final : AIAction {
    BotBlackboardKey TimerKey;
    BotParam<Fixed64> DefaultValue;

    // Resolved on each run, so the start value may differ from one reset to the next.
    void Update(const AIContext& bot) const override { bot.Number(TimerKey) = DefaultValue.Resolve(bot); }
};
ZOVU_FIELDS(ResetTimerWithAiParam, TimerKey, DefaultValue)

struct TimerIsOver final : AIDecision {
    BotBlackboardKey Key;
    Fixed64 DefaultValue;
    bool Reset = false;

    // DefaultValue matters only with Reset on; otherwise the entry is read and left unchanged.
    bool Decide(const AIContext& bot) const override { return IsOver(bot.Number(Key), Reset, DefaultValue); }
};
ZOVU_FIELDS(TimerIsOver, Key, DefaultValue, Reset)

struct TimerIsOverWithAiParam final : AIDecision {
    BotBlackboardKey Key;
    BotParam<Fixed64> DefaultValue;
    bool Reset = false;

    bool Decide(const AIContext& bot) const override {
        // The parameter is resolved on every test, even while the timer still runs or Reset is
        // off, so anything that resolving it does happens each time.
        return IsOver(bot.Number(Key), Reset, DefaultValue.Resolve(bot));
    }
};
ZOVU_FIELDS(TimerIsOverWithAiParam, Key, DefaultValue, Reset)

struct BlackboardIsLessThanFixed : AIDecision {
    BotBlackboardKey Key;
    Fixed64 CompareValue;

    // Strictly less: an entry of 3 against a CompareValue of 3 gives false.
    bool Decide(const AIContext& bot) const override { return bot.Number(Key) < CompareValue; }
};
ZOVU_FIELDS(BlackboardIsLessThanFixed, Key, CompareValue)

struct BlackboardLessValue final : BlackboardIsLessThanFixed {};
// Key and CompareValue are declared in the base, so they are taken over from there instead of
// being listed again.
ZOVU_DERIVED_FIELDS(BlackboardLessValue, BlackboardIsLessThanFixed)

struct RandomTrue final : AIDecision {
    Fixed64 Chance;

    bool Decide(const AIContext& bot) const override {
        // A Chance of 0.25 holds for draws from 0 to 0.25, and a Chance of 1 holds every time.
        // Both ends can be drawn, so even a Chance of 0 holds on a draw of exactly 0.
        return Chance >= bot.Frame.Random().NextInclusive(Fixed64(0), Fixed64(1));
    }
};
ZOVU_FIELDS(RandomTrue, Chance)

struct GetRandom final : AIFunction<Fixed64> {
    Fixed64 MinValue;
    Fixed64 MaxValue;

    Fixed64 Execute(const AIContext& bot) const override {
        // Each call draws anew, so two reads in one tick can differ; a caller that needs one value
        // twice has to keep it.
        return bot.Frame.Random().NextInclusive(MinValue, MaxValue);
    }
};
ZOVU_FIELDS(GetRandom, MinValue, MaxValue)

struct FixedToParam final : AIFunction<Fixed64> {
    Fixed64 Value;

    Fixed64 Execute(const AIContext& /*bot*/) const override { return Value; }
};
ZOVU_FIELDS(FixedToParam, Value)

struct SumFixed final : AIFunction<Fixed64> {
    Fixed64 Value1;
    Fixed64 Value2;

    // Both terms are fields of the node, so the sum is the same for every bot and every run.
    Fixed64 Execute(const AIContext& /*bot*/) const override { return Value1 + Value2; }
};
ZOVU_FIELDS(SumFixed, Value1, Value2)

struct LogAction final : AIAction {
    std::string LogMessage;

    // The message goes in as an argument and not as the format, so braces in it are printed as
    // they stand.
    void Update(const AIContext& bot) const override { bot.Frame.Log().Debug("{}", LogMessage); }
};
ZOVU_FIELDS(LogAction, LogMessage)

struct LogDecision final : AIDecision {
    std::string LogMessage;

    bool Decide(const AIContext& bot) const override {
        bot.Frame.Log().Debug("{}", LogMessage);
        // True whatever the message, so the node can stand among other decisions without turning
        // their result.
        return true;
    }
};
ZOVU_FIELDS(LogDecision, LogMessage)

struct BoolLogFunction final : AIFunction<bool> {
    BotParam<bool> Value;

    bool Execute(const AIContext& bot) const override {
        // Resolved once and kept, so the value logged is the value returned; resolving it again
        // could repeat a random draw or a nested log entry.
        const bool value = Value.Resolve(bot);
        bot.Frame.Log().Debug("Entity {0} : {1}", bot.Bot.Index, value);
        return value;
    }
};
ZOVU_FIELDS(BoolLogFunction, Value)

}  // namespace

void AddValueNodes(SchemaBuilder& builder) {
    builder.AddAssets<ResetTimer, ResetTimerWithAiParam, TimerIsOver, TimerIsOverWithAiParam, BlackboardIsLessThanFixed,
                      BlackboardLessValue, RandomTrue, GetRandom, FixedToParam, SumFixed, LogAction, LogDecision,
                      BoolLogFunction>();
}

}  // namespace zovu::simulation::bots
