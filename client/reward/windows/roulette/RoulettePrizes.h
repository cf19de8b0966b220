#pragma once

#include <QString>

namespace zovu::client::reward::windows {

/// One prize slot of the balance roulette: coins for the wallet and crystals out of the winnable pool.
struct RoulettePrize {
    int Coins = 0;
    int Crystals = 0;

    QString ToString() const { return QString("Coins: %1, Crystals: %2").arg(Coins).arg(Crystals); }
    bool operator==(const RoulettePrize&) const = default;
};

}  // namespace zovu::client::reward::windows
