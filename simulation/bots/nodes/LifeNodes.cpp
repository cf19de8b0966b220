// Nodes for a bot's death, finish and respawn, and for what has befallen it.

#include "platform/lockstep/frame/SchemaBuilder.h"
#include "simulation/bots/AIContext.h"
#include "simulation/bots/nodes/NodeTypes.h"
#include "simulation/bots/nodes/Steering.h"
#include "simulation/match/Characters.h"
#include "simulation/schema/combat/ReactionComponents.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/RespawnComponents.h"

namespace zovu::simulation::bots {
namespace {

/// Counts the timer down, but leaves its last value once this tick would end it.
bool RunsOut(const AIContext& bot, const BotBlackboardKey& key) {
    // With a DeltaTime of 0.1, a timer of 0.25 goes to 0.15, then to 0.05, and the third call
    // returns true and leaves 0.05. Later calls stay true until something sets the timer anew, and
    // the entry does not reach zero through this function.
    Fixed64& timer = bot.Number(key);
    if (timer <= bot.Frame.DeltaTime()) return true;
    timer -= bot.Frame.DeltaTime();
    return false;
}

struct ResetDeathTimer final : AIAction {
    Fixed64 DeathTimerStartValue;
    Fixed64 DeathTimerRandomOffset;
    BotBlackboardKey DeathTimerKey;

    void Update(const AIContext& bot) const override {
        // A start value of 3 with an offset of 1 gives between 2 and 4 seconds, so bots that die
        // together need not come back together.
        bot.Number(DeathTimerKey) = DeathTimerStartValue + RandomSpread(bot, DeathTimerRandomOffset);
    }
};
ZOVU_FIELDS(ResetDeathTimer, DeathTimerStartValue, DeathTimerRandomOffset, DeathTimerKey)

struct Death final : AIAction {
    BotBlackboardKey DeathTimerKey;

    void Update(const AIContext& bot) const override {
        auto& request = bot.Get<RespawnRequest>();
        // While a request is active the timer is left alone. Nothing here winds it up again, so
        // ResetDeathTimer has to run before the next death, or that one would end at once.
        if (!request.IsActive) request.IsActive = RunsOut(bot, DeathTimerKey);
    }
};
ZOVU_FIELDS(Death, DeathTimerKey)

struct Finish final : AIAction {
    BotBlackboardKey TimerKey;

    void Update(const AIContext& bot) const override {
        // The component doubles as the mark that the respawn has been asked for. Since RunsOut
        // stays true once the time is up, without this test each later run would add it again.
        if (!bot.Has<Finished>() || bot.Has<RespawnAtRandomRespawnPointComp>()) return;
        if (RunsOut(bot, TimerKey)) bot.Frame.Add<RespawnAtRandomRespawnPointComp>(bot.Bot);
    }
};
ZOVU_FIELDS(Finish, TimerKey)

/// Takes a stuck bot back without announcing a death.
struct RespawnOnTimerEnd final : AIAction {
    BotBlackboardKey TimerKey;

    void Update(const AIContext& bot) const override {
        auto& request = bot.Get<RespawnRequest>();
        auto& death = bot.Get<DeathState>();
        // Waits for zero or less, so its timer has to be counted right down, as KartStackChecking
        // does; one driven by RunsOut stops above zero. A bot that is already dead or waiting for
        // a respawn is left to that process.
        if (request.IsActive || bot.Number(TimerKey) > 0 || death.IsDead) return;
        // Marking the bot dead as well makes IsDead hold from here on and keeps this node from
        // firing again until the state is cleared.
        death.IsDead = true;
        request.IsActive = true;
    }
};
ZOVU_FIELDS(RespawnOnTimerEnd, TimerKey)

struct RespawnAtRandomRespawnPoint final : AIAction {
    void Update(const AIContext& bot) const override { bot.Frame.Add<RespawnAtRandomRespawnPointComp>(bot.Bot); }
};
ZOVU_FIELDS(RespawnAtRandomRespawnPoint)

struct SendRespawnRequest final : AIAction {
    // Asks at once, with no timer and no look at whether the bot is dead.
    void Update(const AIContext& bot) const override { bot.Get<RespawnRequest>().IsActive = true; }
};
ZOVU_FIELDS(SendRespawnRequest)

struct GetRespawnPosition final : AIFunction<FixedVector3> {
    FixedVector3 Execute(const AIContext& bot) const override { return bot.Get<RespawnPosition>().position; }
};
ZOVU_FIELDS(GetRespawnPosition)

struct IsDead final : AIDecision {
    bool Decide(const AIContext& bot) const override { return bot.Get<DeathState>().IsDead; }
};
ZOVU_FIELDS(IsDead)

struct IsFinish final : AIDecision {
    bool Decide(const AIContext& bot) const override { return bot.Has<Finished>(); }
};
ZOVU_FIELDS(IsFinish)

struct IsAirDropDecision final : AIDecision {
    // The presence of the component is the whole test; its contents are not read.
    bool Decide(const AIContext& bot) const override { return bot.Has<IsAirDrop>(); }
};
ZOVU_FIELDS(IsAirDropDecision)

struct IsStunDecision : AIDecision {
    bool Decide(const AIContext& bot) const override { return bot.Has<IsStun>(); }
};
ZOVU_FIELDS(IsStunDecision)

struct IsStunnedDecision final : IsStunDecision {};
// The base decision has no fields to pass on, so the plain macro with an empty list is enough. The
// node gives the same answer as IsStunDecision under a second name.
ZOVU_FIELDS(IsStunnedDecision)

}  // namespace

void AddLifeNodes(SchemaBuilder& builder) {
    builder
        .AddAssets<ResetDeathTimer, Death, Finish, RespawnOnTimerEnd, RespawnAtRandomRespawnPoint, SendRespawnRequest,
                   GetRespawnPosition, IsDead, IsFinish, IsAirDropDecision, IsStunDecision, IsStunnedDecision>();
}

}  // namespace zovu::simulation::bots
