/*
 * Reads a character's income multiplier from its progression and the rebirth ladder.
 */
#include "client/steal/slots/IncomeMultiplier.h"

#include "client/steal/data/StealConfigHolder.h"
#include "simulation/schema/steal/StealPlayerComponents.h"
#include "simulation/schema/steal/StealRebirthConfig.h"

namespace zovu::client {

using namespace simulation;

std::optional<float> IncomeMultiplierOf(const SimFrame& frame, EntityHandle character) {
    const auto* progression = frame.Find<StealPlayerProgressionComponent>(character);
    const StealRebirthConfig* ladder = progression ? StealConfigHolder::GetStealRebirthConfig() : nullptr;
    if (!ladder) return std::nullopt;
    // The two factors are added, not multiplied: 2 for rebirths and 0.5 for collections give 2.5.
    return ladder->GetCurrencyMultiplier(progression->RebirthCount).ToFloat() +
           progression->MemesCollectionsMultiplier.ToFloat();
}

}  // namespace zovu::client
