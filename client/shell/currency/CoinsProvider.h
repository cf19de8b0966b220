#pragma once

#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// The wallet's coins, for code that has no scene to ask.
struct GameCoinsProvider {
    static int Coins();

    /// Saves and announces only a real change.
    static void SetCoins(int coins);
    static void Gain(int amount);
};

/// Books the coins that are earned or spent in a match.
class CoinsProvider : public engine::Component {
    Q_OBJECT

public:
    void Initialize();

    /// Adds to what the wallet holds now. The total stops at 0.
    void AddCoins(int amount);

    /// As of the last change made here.
    int CurrentCoinsValue() const { return currentCoinsValue_; }

signals:
    void OnCoinsValueChanged(int coins);

private:
    void OnCreate() override { Initialize(); }

    int currentCoinsValue_ = 0;
};

}  // namespace zovu::client
