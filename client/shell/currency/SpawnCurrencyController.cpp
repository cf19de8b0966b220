#include "client/shell/currency/SpawnCurrencyController.h"

#include "client/shell/currency/SpawnCurrencyManager.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/ui/GameWindow.h"

namespace zovu::client {

using namespace engine;

namespace {

const char* CounterIconPath(CurrencyType type) {
    switch (type) {
        case CurrencyType::Coin: return "coinCounter/icon";
        case CurrencyType::Gem: return "gemCounter/icon";
        case CurrencyType::Crystal: return "crystalCounter/icon";
    }
    return "";
}

const char* IconOf(CurrencyType type) {
    switch (type) {
        case CurrencyType::Coin: return "coin";
        case CurrencyType::Gem: return "gem";
        case CurrencyType::Crystal: return "crystal";
    }
    return "";
}

}  // namespace

std::optional<QPointF> CounterPoint(CurrencyType type) {
    const GameWindow& window = GameWindow::Instance();
    QQuickItem* icon = window.FindItem(CounterIconPath(type));
    return icon ? std::optional(window.AreaOf(icon).center()) : std::nullopt;
}

SpawnCurrencyController::SpawnCurrencyController(const Settings& settings)
    : View(UiLayer::Effects), spawnInterval_(settings.SpawnInterval) {
    SetFlightSeconds(settings.MoveToUiDuration);
    SetTurns(settings.MoveToUiRotatesCount);
    SetEndScale(settings.MoveToUiEndScale);
    SpawnCurrencyManager& requests = SpawnCurrencyManager::Instance();
    connect(&requests, &SpawnCurrencyManager::OnCoinsClaimed, this, [this](const SpawnCurrencyManager::Model& model) {
        Spawn({.Type = CurrencyType::Coin, .StartPoint = model.StartPoint, .Count = model.Count});
    });
    connect(&requests, &SpawnCurrencyManager::OnCrystalsClaimed, this,
            [this](const SpawnCurrencyManager::Model& model) {
                Spawn({.Type = CurrencyType::Crystal, .StartPoint = model.StartPoint, .Count = model.Count});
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
