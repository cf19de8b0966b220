#pragma once

#include "client/views/distance/DistanceOptimizeController.h"
#include "platform/engine/ui/Properties.h"

namespace zovu::client {

/// The cash that waits on a slot's claim button. A line with nothing to claim is empty.
class StealSlotView : public DistanceOptimizeController {
    Q_OBJECT
    ZOVU_PROPERTY(QString, ClaimValue)
    ZOVU_PROPERTY(QString, OfflineValue)

public:
    StealSlotView();

    /// The offline value is the part of the current one that was earned before this match.
    void SetData(std::int64_t currentSessionValue, std::int64_t offlineSessionValue);
};

}  // namespace zovu::client
