#pragma once

#include <QObject>
#include <optional>

namespace zovu::client::reward {

class AdsRewardSettings;

/// The crystal balance as the backend last reported it, and the winnable pool: with the balance hidden, crystals
/// earned from ads are kept aside, on the device, until the balance roulette pays them out, and the balance shown is
/// the server's minus the pool.
class CrystalBalanceSO : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kWinnableKey = "CrystalBalanceWinnable";

    /// Hidden while no settings say otherwise.
    bool IsBalanceHidden() const;
    void UseSettings(const AdsRewardSettings* settings) { settings_ = settings; }

    /// The balance shown; none until the first answer of the run.
    std::optional<float> CurrentBalance() const;
    /// The server's balance.
    void SetCurrentBalance(std::optional<float> balance);
    std::optional<float> ServerBalance() const { return currentBalance_; }

    /// The pool, when it is stored, the balance is known, and the pool does not exceed it; else 0.
    float WinnableCrystals() const;
    /// Stores max(0, value) and saves.
    void SetWinnableCrystals(float value);
    void GainWinnableCrystals(float value);
    void SpendWinnableCrystals(float value);

    bool enableDebug = false;

signals:
    void OnBalanceChanged(std::optional<float> shown);

private:
    const AdsRewardSettings* settings_ = nullptr;
    std::optional<float> currentBalance_;
};

}  // namespace zovu::client::reward
