#pragma once

#include "client/session/binding/EntityView.h"
#include "client/views/distance/DistanceOptimizeController.h"
#include "platform/engine/ui/Properties.h"

namespace zovu::client {

/// A star for each stun level over a character's head. The last one drains as its level wears off.
class StunView : public DistanceOptimizeController {
    Q_OBJECT
    ZOVU_PROPERTY(int, Level)
    ZOVU_PROPERTY(float, LastFill)

public:
    using Settings = OptimizeConfig;

    explicit StunView(const OptimizeConfig& config);

    void UpdateView(int activeLevelsCount, float fill);
};

/// Has the `StunView` below it follow its entity, within that view's distance from the camera.
class StunViewController : public EntityView {
private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    StunView* stunView_ = nullptr;
};

}  // namespace zovu::client
