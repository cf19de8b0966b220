#pragma once

#include "platform/engine/render/components/Drawable.h"
#include "platform/engine/render/effects/ParticleCloud.h"

namespace zovu::engine {

/// Plays an effect of `content/effects` at its object.
class ParticleSystem : public Drawable {
public:
    struct Settings {
        QString Effect;
        bool PlayOnEnable = true;
        bool DestroyWhenDone = false;  // its whole object
        ZOVU_RECORD(Settings, Effect, PlayOnEnable, DestroyWhenDone)
    };

    explicit ParticleSystem(Settings settings);

    /// Plays an effect once, on an object of its own at a point of the world.
    static ParticleSystem& Spawn(const QString& effect, QVector3D position, SceneObject* parent = nullptr);

    void Play() { cloud_.Play(); }

    /// The particles that live already live on.
    void Stop() { cloud_.StopEmitting(); }
    bool IsPlaying() const { return cloud_.IsEmitting(); }
    size_t ParticleCount() const { return cloud_.Count(); }

    /// Seconds, at a simulation speed of 1.
    float LongestLife() const { return cloud_.LongestLife(); }

    const QString& Effect() const { return settings_.Effect; }
    void AddTo(DrawList& list) override;

    /// Multiplies the colours of the effect.
    QColor Tint = Qt::white;
    float SimulationSpeed = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    Settings settings_;
    ParticleCloud cloud_;
};

}  // namespace zovu::engine
