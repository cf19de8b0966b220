#pragma once

#include <random>

#include "platform/engine/render/effects/ParticleEffect.h"

namespace zovu::engine {

class DrawList;

/// The living particles of one effect.
class ParticleCloud {
public:
    ParticleCloud(std::shared_ptr<const ParticleEffect> effect, uint32_t seed);

    /// Starts the effect from its beginning at the next step; the particles that live already live on.
    void Play();
    void StopEmitting() { isEmitting_ = false; }
    void Clear() { particles_.clear(); }

    bool IsEmitting() const { return isEmitting_; }
    size_t Count() const { return particles_.size(); }
    float LongestLife() const;

    /// `source` is where the effect is in the world. Its scale scales the effect.
    void Advance(float seconds, const Affine& source);
    void AddTo(DrawList& list, const Affine& source, Rgb tint) const;

private:
    struct Particle {
        const ParticleEmitter* Emitter;
        Affine Frame;  // the source at its birth; position and velocity are within it
        QVector3D Position;
        QVector3D Velocity;
        Rgb Color;
        float Life;
        float Angle;
        float Spin;
        float Age = 0;
    };

    void Emit(float seconds, const Affine& source);
    void Spawn(const ParticleEmitter& emitter, const Affine& source);
    QVector3D DrawDirection(const ParticleEmitter& emitter);
    float Draw(float least, float most);

    std::shared_ptr<const ParticleEffect> effect_;
    std::minstd_rand random_;  // its own, so that what is on screen does not change the game's draws
    std::vector<Particle> particles_;
    double elapsed_ = 0;
    bool isEmitting_ = false;
    bool isBurstDue_ = false;
};

}  // namespace zovu::engine
