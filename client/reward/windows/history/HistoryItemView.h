#pragma once

#include "client/reward/windows/menu/CrystalFormat.h"
#include "platform/engine/text/Term.h"
#include "platform/engine/ui/Properties.h"

namespace zovu::client::reward::windows {

/// One day of the ad history: its date, the ads watched and the crystals they earned.
struct HistoryItemView {
    Q_GADGET
    ZOVU_CELL_FIELD(zovu::engine::Term, Date)
    ZOVU_CELL_FIELD(zovu::engine::Term, Ads)
    ZOVU_CELL_FIELD(zovu::engine::Term, Crystals)

public:
    /// `date` is already written as the day is shown; the crystals keep at most two decimals.
    void Setup(const QString& date, int adsCount, float crystalsCount);

    bool operator==(const HistoryItemView& other) const = default;
};

/// A total of crystals: two decimals from 1 on, and the number's shortest form below 1.
QString FormatCrystalsTotal(float value, QChar decimalPoint = '.');

}  // namespace zovu::client::reward::windows
