/*
 * Shows claimed currency as icons that fly to a counter. A claim signal or a direct call starts
 * `Spawn`, which looks up the counter and launches one `Fly` per icon at a fixed interval. Each
 * flight is an entry in `Icons` that lasts for `FlightSeconds`, while the constructor's settings
 * supply the look of the movement.
 */
#include "client/shell/currency/SpawnCurrencyController.h"

#include "client/shell/currency/SpawnCurrencyManager.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/ui/GameWindow.h"

namespace zovu::client {

using namespace engine;

namespace {

struct CurrencyLook {
    /// The path of the icon of its counter.
    const char* Counter;
    const char* Icon;
};

CurrencyLook LookOf(CurrencyType type) {
    switch (type) {
        case CurrencyType::Gem: return {"gemCounter/icon", "gem"};
        case CurrencyType::Crystal: return {"crystalCounter/icon", "crystal"};
        case CurrencyType::Coin: break;
    }
    // Coins share this return with any value outside the enumeration, so every path yields a look.
    return {"coinCounter/icon", "coin"};
}

}  // namespace

std::optional<QPointF> CounterPoint(CurrencyType type) {
    const GameWindow& window = GameWindow::Instance();
    QQuickItem* icon = window.FindItem(LookOf(type).Counter);
    return icon ? std::optional(window.AreaOf(icon).center()) : std::nullopt;
}

SpawnCurrencyController::SpawnCurrencyController(const Settings& settings)
    : View(UiLayer::Effects), spawnInterval_(settings.SpawnInterval) {
    SetFlightSeconds(settings.MoveToUiDuration);
    SetTurns(settings.MoveToUiRotatesCount);
    SetEndScale(settings.MoveToUiEndScale);
    SpawnCurrencyManager& requests = SpawnCurrencyManager::Instance();
    // Passing `this` as the context ends the connection along with the view, so the captured
    // pointer is not used after it.
    connect(&requests, &SpawnCurrencyManager::OnCoinsClaimed, this, [this](const SpawnCurrencyManager::Model& model) {
        Spawn({.Type = CurrencyType::Coin, .StartPoint = model.StartPoint, .Count = model.Count});
    });
    connect(&requests, &SpawnCurrencyManager::OnCrystalsClaimed, this,
            [this](const SpawnCurrencyManager::Model& model) {
                Spawn({.Type = CurrencyType::Crystal, .StartPoint = model.StartPoint, .Count = model.Count});
            });
}

Routine SpawnCurrencyController::Spawn(SpawnCurrencyModel model) {
    // Looked up once, so all icons of a batch head for the same point even if the counter moves
    // meanwhile. Without a counter the loop never starts.
    const std::optional<QPointF> end = CounterPoint(model.Type);
    for (int i = 0; end && i < model.Count; ++i) {
        // The flight is not awaited, so flights overlap: at an interval of 0.1 seconds and a
        // flight of 1 second, about ten icons are in the air at once.
        Fly({LookOf(model.Type).Icon, model.StartPoint, *end});
        co_await Wait::Seconds(spawnInterval_);
    }
}

Task<> SpawnCurrencyController::Fly(FlyingIconCell icon) {
    Icons().Append(icon);
    co_await Wait::Seconds(FlightSeconds());

    // All flights are equally long, so the oldest ends first.
    Icons().RemoveAt(0);
}

}  // namespace zovu::client

#include "moc_SpawnCurrencyController.cpp"
