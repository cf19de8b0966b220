#pragma once

#include "platform/engine/core/Application.h"
#include "platform/engine/render/draw/DrawItems.h"
#include "platform/engine/render/model/NamedContent.h"

namespace zovu::engine {

/// One source of particles. See docs/models.md. Pairs are (least, most), but the size is (at birth, at death).
struct ParticleEmitter {
    int Burst = 0;
    float Rate = 0;      // particles a second
    float Duration = 0;  // seconds; 0 is until it is stopped
    QVector2D Life{1, 1};
    QVector2D Speed{1, 1};
    QVector3D Position;
    float Radius = 0;
    QVector3D Direction{0, 1, 0};
    float Spread = 180;
    bool Flat = false;
    float Gravity = 0;
    float Drag = 0;   // the rate at which speed is lost, a second
    float Spin = 0;   // degrees a second, at most
    float Orbit = 0;  // degrees a second
    QVector2D Size{0.2f, 0.2f};
    engine::Sprite Sprite = engine::Sprite::Disc;
    std::optional<JsonReader> Color;
    float Opacity = 1;
    float Glow = 0;
    bool Local = false;
    ZOVU_RECORD(ParticleEmitter, Burst, Rate, Duration, Life, Speed, Position, Radius, Direction, Spread, Flat, Gravity,
                Drag, Spin, Orbit, Size, Sprite, Color, Opacity, Glow, Local)

    std::vector<Rgb> Colors{{1, 1, 1}};  // what `Color` names

    void Validate(const JsonReader& json) const;
};

using ParticleEffect = std::vector<ParticleEmitter>;

/// The effects of `content/effects`.
class EffectLibrary : public ContentLibrary<ParticleEffect>, public Singleton<EffectLibrary> {
public:
    EffectLibrary() : ContentLibrary("effects") {}

private:
    std::shared_ptr<const ParticleEffect> Build(const QString& name) override;
};

}  // namespace zovu::engine
