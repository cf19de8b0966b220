#pragma once

#include "client/views/distance/DistanceOptimizeController.h"
#include "platform/engine/ui/Properties.h"
#include "platform/lockstep/frame/SimFrame.h"

namespace zovu::client {

/// The factor on the income of a base's owner. It is disabled while there is none.
class StealMultiplierView : public DistanceOptimizeController {
    Q_OBJECT
    ZOVU_PROPERTY(QString, Multiplier)

public:
    StealMultiplierView();

    void UpdateMultiplier(const lockstep::SimFrame& frame, lockstep::EntityHandle baseRef);
};

}  // namespace zovu::client
