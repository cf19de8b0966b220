#pragma once

#include "client/views/distance/OptimizeConfig.h"
#include "platform/engine/async/Tween.h"
#include "platform/engine/ui/WorldView.h"

namespace zovu::client {

/// The base of world labels that fade in near the camera and out again far from it. It starts hidden; whoever
/// measures the distance tells it when to show. Hiding deactivates its object.
class DistanceOptimizeController : public engine::WorldView {
    Q_OBJECT

public:
    explicit DistanceOptimizeController(const OptimizeConfig& config = {});

    const OptimizeConfig& Config() const { return config_; }
    bool IsVisible() const { return isVisible_; }
    bool IsTransitioning() const { return fade_.IsRunning(); }

    /// A request during a fade is dropped: ask again later.
    void ToggleVisibility(bool visible);

    /// Starts the fade, whatever is going on.
    void ChangeVisibility(bool visible);
    void ChangeVisibilityAtOnce(bool visible);

private:
    OptimizeConfig config_;
    engine::Tween fade_;
    bool isVisible_ = false;
};

}  // namespace zovu::client
