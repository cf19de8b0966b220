/*
 * Runs one endless routine that rewrites the loading screen's dots every half second until it is
 * stopped.
 */
#include "client/shell/loading/LoadingController.h"

#include "client/shell/loading/LoadingScreen.h"
#include "platform/engine/async/Wait.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr float kDotIntervalSeconds = 0.5f;
constexpr int kMaxDots = 3;

}  // namespace

void LoadingController::StartLoadingAnimation() {
    if (!animation_.IsRunning()) animation_ = AnimateDots();
}

Routine LoadingController::AnimateDots() {
    auto& screen = Object().Require<LoadingScreen>();
    // The remainder by 4 gives 0, 1, 2, 3 and then 0 again.
    for (int dots = 0;; dots = (dots + 1) % (kMaxDots + 1)) {
        screen.SetDots(QString(dots, '.'));
        co_await Wait::Seconds(kDotIntervalSeconds);
    }
}

}  // namespace zovu::client
