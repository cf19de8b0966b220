#pragma once

#include "platform/engine/core/Application.h"

namespace zovu::client {

/// The wallet of coins and gems. Every change is saved at once and announced, even when the amount stays the same.
class CurrencyManager : public QObject, public engine::Singleton<CurrencyManager> {
    Q_OBJECT

public:
    int LoadCoins() const;
    int LoadGems() const;
    void SaveCoins(int amount);
    void SaveGems(int amount);
    void SetCoins(int amount) { SaveCoins(amount); }
    void SetGems(int amount) { SaveGems(amount); }

    /// The amount may be negative, and so may the result.
    void AddCoins(int amount);
    void AddGems(int amount);

    /// Stops at 0.
    void SubtractCoins(int amount);
    void SubtractGems(int amount);

    bool CanAffordWithCoins(int price) const { return LoadCoins() >= price; }
    bool CanAffordWithGems(int price) const { return LoadGems() >= price; }

    /// Changes nothing and gives false when the price cannot be paid.
    bool PurchaseWithCoins(int price);
    bool PurchaseWithGems(int price);

signals:
    void OnCoinsChanged(int coins);
    void OnGemsChanged(int gems);
};

}  // namespace zovu::client
