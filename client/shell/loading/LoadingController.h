#pragma once

#include "platform/engine/async/Task.h"
#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// Animates the caption of the loading screen on its object: "Loading", "Loading.", "Loading..", "Loading...".
class LoadingController : public engine::Component {
public:
    void StartLoadingAnimation();
    void StopLoadingAnimation() { animation_.Stop(); }

private:
    engine::Routine AnimateDots();

    engine::Routine animation_;
};

}  // namespace zovu::client
