#pragma once

#include <vector>

#include <QVector2D>

#include "platform/engine/scene/Component.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

/// Floats its object up and down and spins it. Disabled, it puts the object back.
class FloatingObjectAnimation : public engine::Component {
public:
    struct Settings {
        /// Keys of seconds and height, in order, between which it eases. It repeats after the last.
        std::vector<QVector2D> HeightCurve{{0, 0}, {1, 0.25f}, {2, 0}};
        float TimeScale = 1;
        QVector3D Offset;
        float RotateSpeed = 100;  // degrees a second
        ZOVU_RECORD(Settings, HeightCurve, TimeScale, Offset, RotateSpeed)
    };

    explicit FloatingObjectAnimation(Settings settings) : settings_(std::move(settings)) {}

private:
    void OnCreate() override { initialPosition_ = Object().LocalPosition(); }
    void OnUpdate() override;
    void OnDisable() override;

    float Height() const;

    Settings settings_;
    QVector3D initialPosition_;
    float time_ = 0;
};

}  // namespace zovu::client
