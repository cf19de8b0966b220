#pragma once

#include <QPointF>
#include <optional>

#include "platform/engine/async/Task.h"
#include "platform/engine/storage/Record.h"
#include "platform/engine/ui/View.h"

namespace zovu::client {

enum class CurrencyType { Coin, Gem, Crystal };

struct SpawnCurrencyModel {
    CurrencyType Type = CurrencyType::Coin;
    /// In layout units.
    QPointF StartPoint;
    /// How many icons fly.
    int Count = 0;
};

/// The centre of the icon of a currency's topmost counter, in layout units; nothing while no counter is on screen.
std::optional<QPointF> CounterPoint(CurrencyType type);

struct FlyingIconCell {
    Q_GADGET
    ZOVU_CELL_FIELD(QString, Icon)
    ZOVU_CELL_FIELD(QPointF, Start)
    ZOVU_CELL_FIELD(QPointF, End)
};

/// Sends coins, gems or crystals flying from a reward to their counter, also when `SpawnCurrencyManager` asks.
class SpawnCurrencyController : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(float, FlightSeconds)
    ZOVU_PROPERTY(int, Turns)
    ZOVU_PROPERTY(float, EndScale)
    ZOVU_LIST(FlyingIconCell, Icons)

public:
    struct Settings {
        float SpawnInterval = 0.1f;
        float MoveToUiDuration = 1;
        int MoveToUiRotatesCount = 5;
        float MoveToUiEndScale = 0.5f;
        ZOVU_RECORD(Settings, SpawnInterval, MoveToUiDuration, MoveToUiRotatesCount, MoveToUiEndScale)
    };

    explicit SpawnCurrencyController(const Settings& settings);

    /// Does nothing while the currency has no counter on screen.
    engine::Routine Spawn(SpawnCurrencyModel model);

private:
    engine::Task<> Fly(FlyingIconCell icon);

    float spawnInterval_;
};

}  // namespace zovu::client
