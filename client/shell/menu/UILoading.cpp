/*
 * Moves the bar at a limited speed towards the progress last reported by the SceneLoader, and
 * hides the panel when a load fails.
 */
#include "client/shell/menu/UILoading.h"

#include "client/shell/menu/SceneLoader.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"

namespace zovu::client {

using namespace engine;

namespace {

// An empty bar needs at least 1 / 0.3, or about 3.3 seconds, to fill.
constexpr float kProgressPerSecond = 0.3f;

}  // namespace

void UILoading::OnCreate() {
    const auto* loader = Object().GetInParent<SceneLoader>();
    connect(loader, &SceneLoader::OnProgressUpdated, this, [this](float progress) { targetProgress_ = progress; });
    connect(loader, &SceneLoader::OnSceneLoaded, this, [] { Log::Info("[UILoading] Scene Loaded"); });
    connect(loader, &SceneLoader::OnSceneLoadFailed, this, [this] { SetShown(false); });
}

void UILoading::OnEnable() {
    // A target left over from an earlier load would set the bar moving at once.
    targetProgress_ = 0;
    SetProgress(0);
}

void UILoading::OnUpdate() {
    SetProgress(MoveTowards(Progress(), targetProgress_, kProgressPerSecond * Time::Delta()));
}

}  // namespace zovu::client

#include "moc_UILoading.cpp"
