#pragma once

#include "client/views/distance/DistanceOptimizeController.h"
#include "platform/engine/ui/Properties.h"

namespace zovu::client {

enum class StealBaseBlockStatus { Unblocked, Blocked, ForceUnblocked };

/// Over a lock button: the seconds of lock left, those until a forced lock works again, or the owner's prompt.
class StealBaseBlockButtonView : public DistanceOptimizeController {
    Q_OBJECT
    ZOVU_PROPERTY(bool, IsLocal)
    ZOVU_PROPERTY(int, Timer)
    ZOVU_PROPERTY(bool, IsBlocked)
    ZOVU_PROPERTY(bool, IsForceUnblocked)

public:
    StealBaseBlockButtonView();

    void SetStatus(StealBaseBlockStatus status);
};

}  // namespace zovu::client
