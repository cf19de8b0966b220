/*
 * Adds the income to the common label. An entry that earns nothing leaves `EarningSec` as it was
 * instead of showing a zero.
 */
#include "client/steal/items/PlunderpopView.h"

#include "client/shell/currency/SO_NumberFormatSettings.h"
#include "simulation/schema/steal/PlunderpopSpawnConfig.h"

namespace zovu::client {

void PlunderpopView::SetData(const simulation::Plunderpop& entry) {
    StealItemLabel::SetData(entry);
    if (entry.CoinsPerSecond > 0)
        SetEarningSec(SO_NumberFormatSettings::Instance().GetFormattedText(entry.CoinsPerSecond));
}

}  // namespace zovu::client

#include "moc_PlunderpopView.cpp"
