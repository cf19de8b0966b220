/*
 * Turns each timer event of the simulation into two cells, Legendary before Mythic, and replaces
 * the whole list with them. The view runs no clock of its own, so the times move only when an
 * event arrives.
 */
#include "client/steal/hud/GuaranteedSpawnView.h"

#include "client/session/SimEvents.h"
#include "client/steal/data/RarityConfigSO.h"
#include "simulation/schema/steal/StealItemEvents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

GuaranteedSpawnCell Countdown(PlunderpopRarity rarity, int seconds) {
    // 125 seconds give "02:05"; minutes do not roll over into hours, so 3600 give "60:00".
    const QString timer = QString::asprintf("%02d:%02d", seconds / 60, seconds % 60);
    GuaranteedSpawnCell cell{.Timer = Term("StealHud.SpawnTimer").With("TIMER", timer)};
    // Without a mapping the cell still carries its time, but no name or colour.
    if (const RarityMapping* mapping = RarityConfigSO::Instance().GetRarityData(rarity)) {
        cell.Rarity = mapping->LocalizedString;
        cell.Color = mapping->Color;
    }
    return cell;
}

}  // namespace

void GuaranteedSpawnView::OnCreate() {
    Subscribe<EventOnGuaranteedMemeTimerTick>(this, [this](const EventOnGuaranteedMemeTimerTick& tick) {
        Countdowns().Assign({Countdown(PlunderpopRarity::Legendary, tick.legendaryTimer),
                             Countdown(PlunderpopRarity::Mythic, tick.mythicTimer)});
    });
}

}  // namespace zovu::client

#include "moc_GuaranteedSpawnView.cpp"
