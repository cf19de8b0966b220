#include "client/shell/currency/SpawnCurrencyController.h"

#include "client/shell/currency/SpawnCurrencyManager.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/ui/GameWindow.h"

namespace zovu::client {

using namespace engine;

namespace {

/// The currency's icon, which its counters are named after.
QString IconOf(CurrencyType type) {
    switch (type) {
        case CurrencyType::Coin: return "coin";
        case CurrencyType::Gem: return "gem";
        case CurrencyType::Crystal: return "crystal";
    }
    return {};
}

}  // namespace

std::optional<QPointF> CounterPoint(CurrencyType type) {
    const GameWindow& window = GameWindow::Instance();
    QQuickItem* icon = window.FindItem(IconOf(type) + "Counter/icon");
    return icon ? std::optional(window.AreaOf(icon).center()) : std::nullopt;
}

SpawnCurrencyController::SpawnCurrencyController(const Settings& settings)
    : View(UiLayer::Effects), spawnInterval_(settings.SpawnInterval) {
    SetFlightSeconds(settings.MoveToUiDuration);
    SetTurns(settings.MoveToUiRotatesCount);
    SetEndScale(settings.MoveToUiEndScale);
    connect(&SpawnCurrencyManager::Instance(), &SpawnCurrencyManager::OnCrystalsClaimed, this,
            [this](const SpawnCurrencyManager::Model& model) {
                Spawn({CurrencyType::Crystal, model.StartPoint, model.Count});
            });
}

Routine SpawnCurrencyController::Spawn(SpawnCurrencyModel model) {
    const std::optional<QPointF> end = CounterPoint(model.Type);
    for (int i = 0; end && i < model.Count; ++i) {
        Fly({IconOf(model.Type), model.StartPoint, *end});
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
