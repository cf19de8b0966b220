/*
 * Rejects item and lucky-block times above the tick limit; negative ones pass, and the cloud
 * import raises those to 0.
 */
#include "client/steal/save/StealSaveRecords.h"

#include "platform/engine/storage/Ticks.h"

namespace zovu::client {

using namespace engine;

void PurchasedSlotItemData::Validate(const JsonReader& json) const {
    if (LastCoinsClaimTicks > kMaxTicks) json.Fail("a claim time before the year 10000");
}

void PurchasedLuckyBlockData::Validate(const JsonReader& json) const {
    if (StartOpenTime > kMaxTicks) json.Fail("an opening time before the year 10000");
}

}  // namespace zovu::client
