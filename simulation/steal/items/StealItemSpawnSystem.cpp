/*
 * Runs three repeating clocks kept in the PlunderpopSpawnTimer singleton. The spawn clock decides
 * when an item is sent; the legendary and mythic clocks just set a flag, which a later draw uses
 * up. OnStealInit must run before Update, which reads catalogue_ without a check.
 */
#include "simulation/steal/items/StealItemSpawnSystem.h"

#include "platform/lockstep/math/FixedMath.h"
#include "simulation/schema/steal/StealConfigs.h"
#include "simulation/schema/steal/StealItemComponents.h"
#include "simulation/schema/steal/StealItemEvents.h"
#include "simulation/schema/steal/StealSignals.h"
#include "simulation/steal/items/StealDraws.h"
#include "simulation/steal/items/StealSlotItemHelper.h"

namespace zovu::simulation {

namespace {

/// Moves a repeating clock on by one tick. Returns whether it has come round.
bool AdvanceClock(const SimFrame& frame, Fixed64& time, Fixed64 period) {
    time += frame.DeltaTime();
    if (time < period) return false;
    // The overshoot is kept, so that the rate does not drift: with a period of 2, a clock at 2.05
    // goes on from 0.05.
    time -= period;
    return true;
}

const Plunderpop* DrawNext(SimFrame& frame, const PlunderpopSpawnConfig* catalogue, PlunderpopSpawnTimer& timer) {
    using namespace PlunderpopDataHelper;
    // The flag is cleared even if the draw finds nothing. With both flags set, legendary goes
    // first and mythic waits for the next spawn.
    if (std::exchange(timer.CanSpawnLegendary, false))
        return GetRandomStealItemByRarity(frame, catalogue, PlunderpopRarity::Legendary);
    if (std::exchange(timer.CanSpawnMythic, false))
        return GetRandomStealItemByRarity(frame, catalogue, PlunderpopRarity::Mythic);
    return GetRandomStealItem(frame, catalogue, FindStealConfig(frame, &StealSettings::ServerConfig));
}

void SendDownThePath(SimFrame& frame, const Plunderpop& entry) {
    const EntityHandle item = StealSlotItemHelper::SpawnItem(frame, entry);
    StealSlotItemHelper::SetStartPoint(frame, item);
    StealSlotItemHelper::SetWalkingState(frame, item);
    frame.Signal<OnStealItemSpawnedSignal>(item);
}

void AdvanceGuarantees(SimFrame& frame, const PlunderpopSpawnConfig& catalogue, PlunderpopSpawnTimer& timer) {
    const auto wholeSeconds = [&timer] {
        return std::pair(FloorToInt(timer.LegendaryTime), FloorToInt(timer.MythicTime));
    };
    const auto secondsBefore = wholeSeconds();
    if (AdvanceClock(frame, timer.LegendaryTime, catalogue.LegendarySpawn)) timer.CanSpawnLegendary = true;
    if (AdvanceClock(frame, timer.MythicTime, catalogue.MythicSpawn)) timer.CanSpawnMythic = true;
    // Clients hear of these clocks when one of them enters another whole second, not at each tick.
    if (wholeSeconds() == secondsBefore) return;
    // With a period of 300 and a clock at 12.5, the event carries 287.
    frame.Raise(EventOnGuaranteedMemeTimerTick{FloorToInt(catalogue.LegendarySpawn - timer.LegendaryTime),
                                               FloorToInt(catalogue.MythicSpawn - timer.MythicTime)});
}

}  // namespace

void StealItemSpawnSystem::OnStealInit(SimFrame& frame) {
    catalogue_ = &StealConfigOrDefaults(frame, &StealSettings::PlunderpopSpawnConfig);
    frame.GetOrAddSingleton<PlunderpopSpawnTimer>();
}

void StealItemSpawnSystem::Update(SimFrame& frame) {
    auto& timer = frame.GetOrAddSingleton<PlunderpopSpawnTimer>();
    if (AdvanceClock(frame, timer.Time, catalogue_->SpawnInterval)) {
        if (const Plunderpop* entry = DrawNext(frame, catalogue_, timer)) SendDownThePath(frame, *entry);
    }
    // Comes after the draw, so a guarantee that falls due in this tick is used at a later spawn.
    AdvanceGuarantees(frame, *catalogue_, timer);
}

}  // namespace zovu::simulation
