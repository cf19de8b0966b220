/*
 * The label over a slot, which shows the cash to claim and the part of it earned offline.
 */
#include "client/steal/slots/StealSlotView.h"

#include "client/steal/data/CashText.h"

namespace zovu::client {

using namespace engine;

StealSlotView::StealSlotView() : DistanceOptimizeController({.MaxDistanceToBeVisible = 24}) {
    Anchor = {.ReferenceDistance = 9,
              .MaxScale = 1.1f,
              .HiddenBehind = Layer::Scenery,
              .AvoidsOverlap = true,
              .KeepsInside = true};
}

// Zero or less becomes an empty text instead of a written 0, so a slot without income or just
// claimed shows no amount.
void StealSlotView::SetData(std::int64_t currentSessionValue, std::int64_t offlineSessionValue) {
    SetClaimValue(currentSessionValue > 0 ? CashText(currentSessionValue) : QString());
    SetOfflineValue(offlineSessionValue > 0 ? CashText(offlineSessionValue) : QString());
}

}  // namespace zovu::client

#include "moc_StealSlotView.cpp"
