#pragma once

#include "client/views/distance/DistanceOptimizeController.h"
#include "platform/engine/ui/Properties.h"

namespace zovu::client {

/// The seconds for which a rope or a trap will still hold its victim.
class DurationView : public DistanceOptimizeController {
    Q_OBJECT
    ZOVU_PROPERTY(int, Seconds)

public:
    DurationView() { Anchor = {.MinScale = 0.6f}; }

    /// The second that has begun counts as a whole one.
    void SetDurationText(int wholeSeconds) { SetSeconds(wholeSeconds + 1); }
};

}  // namespace zovu::client
