/*
 * Splits the lock's status into flags for the drawn label and sets how that label scales and
 * hides.
 */
#include "client/steal/bases/StealBaseBlockButtonView.h"

namespace zovu::client {

using namespace engine;

StealBaseBlockButtonView::StealBaseBlockButtonView() : DistanceOptimizeController({.MaxDistanceToBeVisible = 42}) {
    Anchor = {.ReferenceDistance = 12, .MinScale = 0.55f, .MaxScale = 1.1f, .HiddenBehind = Layer::Scenery};
}

// `Unblocked` clears both flags, and no status leaves both set.
void StealBaseBlockButtonView::SetStatus(StealBaseBlockStatus status) {
    SetIsBlocked(status == StealBaseBlockStatus::Blocked);
    SetIsForceUnblocked(status == StealBaseBlockStatus::ForceUnblocked);
}

}  // namespace zovu::client

#include "moc_StealBaseBlockButtonView.cpp"
