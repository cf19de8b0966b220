#pragma once

#include <QPointer>
#include <vector>

#include "client/views/distance/DistanceOptimizeController.h"
#include "platform/engine/scene/SceneSingleton.h"

namespace zovu::client {

/// Has the label on or below its object shown within that label's band of distances.
class DistanceOptimizer : public engine::Component {
private:
    void OnStart() override;
};

/// Measures the labels' distances from the camera, some of them in each pass.
class DistanceOptimizationManager : public engine::Component,
                                    public engine::SceneSingleton<DistanceOptimizationManager> {
public:
    static constexpr int kLabelsPerPass = 50;
    static constexpr double kPassSeconds = 0.1;

    /// Checks it at once, and from then on for as long as it lives.
    void Register(DistanceOptimizeController& label);

private:
    void OnUpdate() override;

    std::vector<QPointer<DistanceOptimizeController>> labels_;
    size_t next_ = 0;
    double lastPassTime_ = 0;
};

}  // namespace zovu::client
