/*
 * Each optimizer registers its label with the scene's one manager, which rechecks the labels in
 * turn, a limited number per pass.
 */
#include "client/views/distance/DistanceOptimizer.h"

#include "client/views/distance/CameraDistance.h"
#include "platform/engine/core/Time.h"

namespace zovu::client {

using namespace engine;

namespace {

void Check(DistanceOptimizeController& label) {
    label.ToggleVisibility(label.Config().Covers(CameraDistance(label.Object())));
}

}  // namespace

void DistanceOptimizer::OnStart() {
    DistanceOptimizationManager::FindOrCreate().Register(Object().Require<DistanceOptimizeController>());
}

void DistanceOptimizationManager::Register(DistanceOptimizeController& label) {
    if (std::ranges::find(labels_, &label, &QPointer<DistanceOptimizeController>::data) != labels_.end()) return;
    labels_.emplace_back(&label);
    Check(label);
}

void DistanceOptimizationManager::OnUpdate() {
    if (Time::Now() - lastPassTime_ + Time::kTolerance < kPassSeconds) return;
    lastPassTime_ = Time::Now();

    // QPointer turns null when its label is destroyed; clearing those first makes the dereference
    // below valid.
    std::erase(labels_, nullptr);
    // The smaller number keeps a label from being checked twice in a pass and skips the modulo
    // when the list is empty. With 120 labels a full round takes three passes.
    for (size_t left = std::min<size_t>(kLabelsPerPass, labels_.size()); left > 0; --left) {
        next_ %= labels_.size();
        Check(*labels_[next_++]);
    }
}

}  // namespace zovu::client
