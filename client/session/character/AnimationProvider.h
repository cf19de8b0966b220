#pragma once

#include "platform/engine/scene/Component.h"

namespace zovu::engine {
class TrailRenderer;
}

namespace zovu::client {

/// The effects of a character's model: footsteps, the air jump's cloud and the sprint's trail.
class AnimationProvider : public engine::Component {
    Q_OBJECT

public:
    void PlayJumpAnimation();
    void PlayLanding();
    void SetTrailEmitting(bool emitting);

signals:
    void OnFootstep();

private:
    void OnCreate() override;

    std::vector<engine::TrailRenderer*> trails_;
};

}  // namespace zovu::client
