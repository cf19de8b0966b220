/*
 * Keeps a queue of timed positions, adding one when the object has moved and dropping those that
 * are too old, and draws it as a ribbon that narrows and fades towards its oldest end.
 */
#include "platform/engine/render/components/TrailRenderer.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/render/draw/DrawList.h"

namespace zovu::engine {

void TrailRenderer::AddTo(DrawList& list) {
    std::vector<RibbonPoint> ribbon;
    for (const auto& [position, time] : marks_) {
        // In a trail of 0.4 seconds, a mark 0.1 seconds old has a youth of 0.75, and so three
        // quarters of the width and opacity.
        const float youth = Clamp01(1 - static_cast<float>(Time::Now() - time) / look_.Seconds);
        ribbon.push_back(
            {position, look_.Width * youth, SpriteColor(ToRgb(look_.Color), look_.Color.alphaF() * youth, look_.Glow)});
    }
    list.AddRibbon(ribbon);
}

void TrailRenderer::OnLateUpdate() {
    while (!marks_.empty() && Time::Now() - marks_.front().Time > look_.Seconds) marks_.pop_front();
    const QVector3D position = Object().Position();
    if (look_.Emitting && (marks_.empty() || marks_.back().Position != position)) {
        marks_.push_back({position, Time::Now()});
    }
}

}  // namespace zovu::engine
