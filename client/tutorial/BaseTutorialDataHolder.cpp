#include "client/tutorial/BaseTutorialDataHolder.h"

#include "client/steal/bases/StealBase.h"

namespace zovu::client {

StealBase* BaseTutorialDataHolder::GetStealBase() const {
    return Object().GetInParent<StealBase>();
}

const std::vector<TutorialZoneOverride>& BaseTutorialDataHolder::OverrideZones() const {
    // The zones are read when first asked for, since they are created after the holder.
    if (!std::exchange(isRead_, true)) {
        for (TutorialZone* zone : Object().GetAllInChildren<TutorialZone>(engine::Inactive::Include)) {
            overrideZones_.push_back({zone->Type(), zone});
        }
    }
    return overrideZones_;
}

TutorialZone* BaseTutorialDataHolder::GetZoneOverrideFor(TutorialType type) const {
    for (const TutorialZoneOverride& entry : OverrideZones()) {
        // A zone that is being destroyed is gone already, though its memory is freed only at the end of the frame.
        if (entry.Type == type && entry.Zone && !entry.Zone->IsDestroyed()) return entry.Zone;
    }
    return nullptr;
}

}  // namespace zovu::client
