#pragma once

#include <vector>

#include <QVector2D>

#include "platform/engine/async/Task.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

/// Plays a curve on the alpha of the view on its object.
class SpriteAlphaController : public engine::Component {
    Q_OBJECT

public:
    struct Settings {
        /// Points of [progress, alpha] in ascending order, joined by straight lines.
        std::vector<QVector2D> AlphaCurve{{0, 0}, {1, 1}};
        float AnimationDuration = 1;
        bool PlayOnEnable = true;
        bool Loop = false;
        float LoopDelay = 0;
        ZOVU_RECORD(Settings, AlphaCurve, AnimationDuration, PlayOnEnable, Loop, LoopDelay)
    };

    explicit SpriteAlphaController(Settings settings) : settings_(std::move(settings)) {}

    void StartAlphaAnimation();
    void StopAlphaAnimation() { animation_.Stop(); }
    bool IsAnimating() const { return animation_.IsRunning(); }

    void SetAlpha(float alpha);
    void ResetToOriginalColor() { SetAlpha(originalAlpha_); }

    /// 0 without a view.
    float GetCurrentAlpha() const;

signals:
    void OnAnimationStart();
    void OnAnimationComplete();

private:
    void OnCreate() override { originalAlpha_ = GetCurrentAlpha(); }
    void OnEnable() override;
    void OnDisable() override { StopAlphaAnimation(); }
    engine::Routine Animate();
    float AlphaAt(float progress) const;

    Settings settings_;
    float originalAlpha_ = 1;
    engine::Routine animation_;
};

}  // namespace zovu::client
