#pragma once

#include "client/shell/currency/UICurrency.h"

namespace zovu::client {

/// The wallet's counters, led by the Steal cash and the number of rebirths.
class StealCurrencyBar : public UICurrency {
    Q_OBJECT
    ZOVU_PROPERTY(QString, Cash)
    ZOVU_PROPERTY(int, Rebirths)

private:
    void OnCreate() override;
    void ShowCash(std::int64_t balance);
};

}  // namespace zovu::client
