#pragma once

#include <optional>

#include "client/shell/currency/UICurrency.h"

namespace zovu::client {

/// The wallet's counters, led by the Steal cash and the number of rebirths, and ended by the reward crystals once the
/// backend has said the balance.
class StealCurrencyBar : public UICurrency {
    Q_OBJECT
    ZOVU_PROPERTY(QString, Cash)
    ZOVU_PROPERTY(int, Rebirths)
    ZOVU_PROPERTY(bool, IsCrystalsShown)
    ZOVU_PROPERTY(QString, Crystals)

private:
    void OnCreate() override;
    void ShowCash(std::int64_t balance);
    void ShowCrystals(std::optional<float> balance);
    void ShowCurrentCrystals();
};

}  // namespace zovu::client
