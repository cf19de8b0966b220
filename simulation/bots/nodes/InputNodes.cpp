// Nodes that press a bot's buttons. Nothing lets go of a button but another node.

#include "platform/lockstep/frame/SchemaBuilder.h"
#include "simulation/bots/AIContext.h"
#include "simulation/bots/nodes/NodeTypes.h"
#include "simulation/bots/nodes/Steering.h"
#include "simulation/schema/combat/AttackComponents.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/movement/MovementComponents.h"
#include "simulation/schema/movement/MovementConfigs.h"

namespace zovu::simulation::bots {
namespace {

struct IdleZovu final : AIAction {
    void Update(const AIContext& bot) const override { bot.InputHolder.SetInput(uint8_t{0}, false, false); }
};
ZOVU_FIELDS(IdleZovu)

struct Jump final : AIAction {
    BotBlackboardKey JumpPauseTimerKey;
    Fixed64 JumpReloadTime;

    // The press and the pause are set together, so CanJump on the same key says no until
    // ReloadJump has counted it down: 0.5 at steps of 0.125 takes four runs. Nothing is checked
    // here, so the pause starts even if the bot could not jump.
    void Update(const AIContext& bot) const override {
        bot.Number(JumpPauseTimerKey) = JumpReloadTime;
        bot.InputHolder.Jump = true;
    }
};
ZOVU_FIELDS(Jump, JumpPauseTimerKey, JumpReloadTime)

struct ReloadJump final : AIAction {
    BotBlackboardKey JumpPauseTimerKey;

    void Update(const AIContext& bot) const override {
        // Counts in the air as well as on the ground, and may end a little below 0, which is why
        // CanJump tests for <= 0.
        if (Fixed64& pause = bot.Number(JumpPauseTimerKey); pause > 0) pause -= bot.Frame.DeltaTime();
    }
};
ZOVU_FIELDS(ReloadJump, JumpPauseTimerKey)

struct ResetJumpPause final : AIAction {
    BotBlackboardKey JumpPauseTimerKey;

    void Update(const AIContext& bot) const override { bot.Number(JumpPauseTimerKey) = 0; }
};
ZOVU_FIELDS(ResetJumpPause, JumpPauseTimerKey)

struct CanJump final : AIDecision {
    BotBlackboardKey JumpPauseTimerKey;

    bool Decide(const AIContext& bot) const override {
        // The pause holds for air jumps as well. A bot without a platform controller has no air
        // jump, so it must be on the ground.
        return (bot.IsGrounded() || bot.HasAirJump()) && bot.Number(JumpPauseTimerKey) <= 0;
    }
};
ZOVU_FIELDS(CanJump, JumpPauseTimerKey)

struct HasAirJump final : AIDecision {
    bool Decide(const AIContext& bot) const override { return bot.HasAirJump(); }
};
ZOVU_FIELDS(HasAirJump)

struct IsGrounded : AIDecision {
    bool Decide(const AIContext& bot) const override { return bot.IsGrounded(); }
};
ZOVU_FIELDS(IsGrounded)

struct Graunded final : IsGrounded {};
ZOVU_FIELDS(Graunded)

struct StartSprint final : AIAction {
    void Update(const AIContext& bot) const override { bot.InputHolder.Sprint = true; }
};
ZOVU_FIELDS(StartSprint)

struct StopSprint final : AIAction {
    void Update(const AIContext& bot) const override { bot.InputHolder.Sprint = false; }
};
ZOVU_FIELDS(StopSprint)

struct EnoughSprintByPercentage final : AIDecision {
    Fixed64 MinValueToBeEnough;  ///< a share of full stamina, from 0 to 1

    bool Decide(const AIContext& bot) const override {
        // The maximum comes from the map's sprint config and is the divisor below, so it must not
        // be 0. Stamina 30 of 120 is 0.25, which is enough if the minimum is 0.25.
        const Fixed64 full = bot.Frame.Asset(InitDataOf(bot.Frame).SprintConfig).MaxStamina;
        return bot.Get<SprintController>().Stamina / full >= MinValueToBeEnough;
    }
};
ZOVU_FIELDS(EnoughSprintByPercentage, MinValueToBeEnough)

struct TryChargeAttack final : AIAction {
    BotParam<bool> CanChargeAttack;

    // Written on each run, true or false, so this one node both holds the button and lets it go.
    void Update(const AIContext& bot) const override { bot.InputHolder.ChargeAttack = CanChargeAttack.Resolve(bot); }
};
ZOVU_FIELDS(TryChargeAttack, CanChargeAttack)

struct SetTargetAttackChargeLevel final : AIAction {
    BotBlackboardKey Key;
    int32_t LevelsCount = 0;

    void Update(const AIContext& bot) const override {
        // Both ends count, so 3 levels give 1, 2 or 3. LevelsCount starts at 0, which leaves an
        // empty range, so the asset has to set at least 1.
        bot.Number(Key) = bot.Frame.Random().NextInclusive(1, LevelsCount);
    }
};
ZOVU_FIELDS(SetTargetAttackChargeLevel, Key, LevelsCount)

struct TargetAttackChargeLevelReached final : AIFunction<bool> {
    BotBlackboardKey TargetAttackChargeLevel;

    bool Execute(const AIContext& bot) const override {
        // At least, not equal, so a charge that has passed the target still counts.
        // SetTargetAttackChargeLevel has to draw a level into the same key first, or the
        // comparison is with whatever the key held.
        return bot.Get<AttackPump>().ChargeLevel >= bot.Number(TargetAttackChargeLevel);
    }
};
ZOVU_FIELDS(TargetAttackChargeLevelReached, TargetAttackChargeLevel)

struct IsAttackDecision final : AIDecision {
    // The presence of the IsAttack component is the answer; no value in it is read.
    bool Decide(const AIContext& bot) const override { return bot.Has<IsAttack>(); }
};
ZOVU_FIELDS(IsAttackDecision)

struct IsReloadAttackDecision : AIDecision {
    bool Decide(const AIContext& bot) const override { return bot.Get<AttackPump>().ReloadTimer > 0; }
};
ZOVU_FIELDS(IsReloadAttackDecision)

struct IsReloadAttack final : IsReloadAttackDecision {};
ZOVU_FIELDS(IsReloadAttack)

}  // namespace

void AddInputNodes(SchemaBuilder& builder) {
    builder.AddAssets<IdleZovu, Jump, ReloadJump, ResetJumpPause, CanJump, HasAirJump, IsGrounded, Graunded,
                      StartSprint, StopSprint, EnoughSprintByPercentage, TryChargeAttack, SetTargetAttackChargeLevel,
                      TargetAttackChargeLevelReached, IsAttackDecision, IsReloadAttackDecision, IsReloadAttack>();
}

}  // namespace zovu::simulation::bots
