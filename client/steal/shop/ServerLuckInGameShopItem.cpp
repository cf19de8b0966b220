/*
 * Derives the price and look of the luck offer from the match's current luck level. Nothing is
 * cached but the minutes left, which come from timer events; Cost and Cell read the level anew at
 * each call. Both timer ticks and level changes raise OnChanged, so that listeners ask for the
 * cell again.
 */
#include "client/steal/shop/ServerLuckInGameShopItem.h"

#include "client/session/SimEvents.h"
#include "client/steal/data/StealConfigHolder.h"
#include "client/steal/match/StealServerLuckManager.h"
#include "simulation/schema/steal/LuckEvents.h"
#include "simulation/schema/steal/StealConfigs.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

// Without a manager the level counts as 0, which gives the first price and the plain look.
int LuckLevel() {
    const StealServerLuckManager* luck = StealServerLuckManager::Instance();
    return luck ? luck->LuckLevel() : 0;
}

Term MultiplierText(int level) {
    const StealServerConfig* config = StealConfigHolder::GetStealServerConfig();
    if (!config) return {};
    const int current = config->GetLuckMultiplier(level);
    // At the maximum there is no next level to promise, so only the current multiplier is named.
    // Below it the text shows the step, such as "2x > 4x" for multipliers 2 and 4.
    if (current >= config->MaxMultiplier) return Term("StealShop.LuckMax").With("VALUE", current);
    return Term::Rich(QString("%1x > <color=#ee0>%2x</color>").arg(current).arg(config->GetLuckMultiplier(level + 1)));
}

}  // namespace

int ServerLuckInGameShopItem::Cost() const {
    const std::vector<int>& prices = settings_.LevelPrices;
    // The level is clamped to the list: with prices 50, 100 and 200, level 1 costs 100 and level 5
    // costs 200. An empty list gives 0.
    return prices.empty() ? 0 : prices[std::clamp<std::ptrdiff_t>(LuckLevel(), 0, std::ssize(prices) - 1)];
}

InGameShopItemCell ServerLuckInGameShopItem::Cell() const {
    InGameShopItemCell cell = InGameShopItem::Cell();
    cell.Amount = MultiplierText(LuckLevel());
    if (LuckLevel() <= 0) return cell;
    cell.Icon = settings_.NewLevelIcon;
    cell.Color = settings_.NewLevelColor;
    cell.Note = Term("StealShop.LuckMinutes").With("VALUE", minutesLeft_);
    cell.HasNote = minutesLeft_ > 0;
    return cell;
}

void ServerLuckInGameShopItem::OnStart() {
    Subscribe<EventOnStealServerLuckTimerTick>(this, [this](const EventOnStealServerLuckTimerTick& tick) {
        // Rounds up to whole minutes, so 61 gives 2, 1 still gives 1, and only 0 removes the note.
        minutesLeft_ = (tick.Timer + 59) / 60;
        emit OnChanged();
    });
    if (const auto* luck = StealServerLuckManager::Instance()) {
        connect(luck, &StealServerLuckManager::OnLuckLevelChanged, this, &InGameShopItem::OnChanged);
    }
}

}  // namespace zovu::client
