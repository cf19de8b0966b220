#pragma once

#include <memory>

#include "platform/engine/scene/Component.h"

namespace zovu::lockstep {
class SimRunner;
}

namespace zovu::client {

/// The first component of a match scene, which is named after its map. It takes over the online session that loaded
/// it or starts one offline, shows the map, and steps the session before anything else updates.
class MatchScene : public engine::Component {
public:
    /// What feeds the controls updates earlier; whatever reads a frame or a view's pose, later.
    static constexpr int kUpdateOrder = -1000;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    int UpdateOrder() const override { return kUpdateOrder; }

    void JoinSession();
    void ShowMap();

    std::shared_ptr<lockstep::SimRunner> runner_;
};

}  // namespace zovu::client
