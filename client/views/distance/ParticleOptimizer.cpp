/*
 * Checks the camera distance at a set interval and stops or plays the effect accordingly. Without
 * a main camera the distance is infinite, so the effect stops.
 */
#include "client/views/distance/ParticleOptimizer.h"

#include "client/views/distance/CameraDistance.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/render/components/ParticleSystem.h"

namespace zovu::client {

using namespace engine;

Routine ParticleOptimizer::Watch() {
    auto& effect = Object().Require<ParticleSystem>();
    while (true) {
        if (CameraDistance(Object()) > settings_.MaxDistance) {
            effect.Stop();
        } else if (!effect.IsPlaying()) {
            effect.Play();
        }
        co_await Wait::Seconds(settings_.CheckInterval);
    }
}

}  // namespace zovu::client
