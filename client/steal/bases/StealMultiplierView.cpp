/*
 * Works out the income factor of a base's owner from a simulation frame and paints it as text.
 */
#include "client/steal/bases/StealMultiplierView.h"

#include "client/steal/slots/IncomeMultiplier.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/text/Localization.h"
#include "simulation/schema/steal/StealBaseComponents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

StealMultiplierView::StealMultiplierView() : DistanceOptimizeController({.MaxDistanceToBeVisible = 40}) {
    Anchor = {.HiddenBehind = Layer::Scenery, .PaintedUnitsPerMetre = 60};
}

void StealMultiplierView::UpdateMultiplier(const SimFrame& frame, EntityHandle baseRef) {
    const auto* base = frame.Find<StealBaseComponent>(baseRef);
    if (!base) return Log::Error("[StealMultiplierView] base does not exist!");
    // Without an owner the label is disabled, and its old text may stay.
    SetEnabled(frame.Exists(base->Owner));
    // Factors below one are shown as one: 0.5 gives "x1". The number follows the game's locale, so
    // 2.5 may read "x2.5" or "x2,5".
    if (const std::optional<float> multiplier = IncomeMultiplierOf(frame, base->Owner))
        SetMultiplier("x" + Localization::Instance().Locale().toString(std::max(*multiplier, 1.0f)));
}

}  // namespace zovu::client

#include "moc_StealMultiplierView.cpp"
