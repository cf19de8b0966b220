#pragma once

#include <deque>

#include "platform/engine/render/components/LineRenderer.h"

namespace zovu::engine {

/// A line that its object leaves behind, and that thins out with age.
class TrailRenderer : public Drawable {
public:
    struct Settings : LineRenderer::Settings {
        float Seconds = 0.3f;
        bool Emitting = true;
        ZOVU_DERIVED_RECORD(Settings, LineRenderer::Settings, Seconds, Emitting)
    };

    explicit TrailRenderer(const Settings& settings) : look_(settings) {}

    bool IsEmitting() const { return look_.Emitting; }
    void SetEmitting(bool emitting) { look_.Emitting = emitting; }

    void AddTo(DrawList& list) override;

private:
    struct Mark {
        QVector3D Position;
        double Time;
    };

    void OnLateUpdate() override;
    void OnDisable() override { marks_.clear(); }

    Settings look_;
    std::deque<Mark> marks_;  // oldest first
};

}  // namespace zovu::engine
