/*
 * Simulates the particles of one effect and draws them as sprites. Play only arms the cloud; each
 * Advance then moves and ages the living, removes the dead and, while emission lasts, adds new
 * ones. Positions and velocities stay in the source's space until AddTo maps them into the world.
 * Particles point at emitters inside the shared effect, which the cloud keeps alive.
 */
#include "platform/engine/render/effects/ParticleCloud.h"

#include <QtMath>

#include "platform/engine/core/Math.h"
#include "platform/engine/render/draw/DrawList.h"

namespace zovu::engine {

ParticleCloud::ParticleCloud(std::shared_ptr<const ParticleEffect> effect, uint32_t seed)
    : effect_(std::move(effect)), random_(seed) {}

void ParticleCloud::Play() {
    elapsed_ = 0;
    isEmitting_ = isBurstDue_ = true;
}

float ParticleCloud::LongestLife() const {
    float longest = 0;
    for (const ParticleEmitter& emitter : *effect_) longest = std::max(longest, emitter.Life.y());
    return longest;
}

void ParticleCloud::Advance(float seconds, const Affine& source) {
    for (Particle& particle : particles_) {
        const ParticleEmitter& emitter = *particle.Emitter;
        particle.Age += seconds;
        // Dividing by the drag, rather than subtracting it, cannot reverse the motion in a long
        // step: a drag of 2 over 1 second leaves a third of the speed. Gravity pulls along the
        // frame's own vertical, so a tilted source tilts it.
        particle.Velocity = (particle.Velocity - kUp * emitter.Gravity * seconds) / (1 + emitter.Drag * seconds);
        particle.Position += particle.Velocity * seconds;
        if (emitter.Orbit != 0) particle.Position = Euler(0, emitter.Orbit * seconds, 0) * particle.Position;
        particle.Angle += particle.Spin * seconds;
    }
    // Removal comes after ageing, so AddTo sees ages below 1, and before Emit, so newborns start
    // at age 0 and first move in the next step.
    std::erase_if(particles_, [](const Particle& particle) { return particle.Age >= particle.Life; });
    if (isEmitting_) Emit(seconds, source);
}

void ParticleCloud::AddTo(DrawList& list, const Affine& source, Rgb tint) const {
    constexpr float kFadeShare = 0.35f;
    constexpr float kGrowShare = 0.08f;
    constexpr float kStreakLength = 5;
    const Affine view = Affine::From({}, list.View().Rotation);

    for (const Particle& particle : particles_) {
        const ParticleEmitter& emitter = *particle.Emitter;
        // A local particle follows the source as it is now; any other keeps the frame of its
        // birth.
        const Affine& frame = emitter.Local ? source : particle.Frame;
        const float age = particle.Age / particle.Life;
        // Starts at 0.4 of its size and reaches the full size after 0.08 of its life, which is
        // 0.16 seconds of 2.
        const float size = Lerp(emitter.Size.x(), emitter.Size.y(), age) * Lerp(0.4f, 1.0f, age / kGrowShare);
        const float radius = size / 2 * frame.LargestScale();

        QVector3D up = view.Y * std::cos(particle.Angle) + view.X * std::sin(particle.Angle);
        // `up` is five units long here while the right vector is made unit length below, so a
        // streak is five times as long as it is wide.
        if (emitter.Sprite == Sprite::Streak) up = frame.MapVector(particle.Velocity).normalized() * kStreakLength;
        // Full until the last 0.35 of the life; at age 0.825 it is 0.175 / 0.35, or half.
        const float opacity = emitter.Opacity * Clamp01((1 - age) / kFadeShare);
        list.AddSprite(emitter.Sprite, frame.MapPoint(particle.Position), QVector3D::normal(up, view.Z) * radius,
                       up * radius, SpriteColor(particle.Color * tint, opacity, emitter.Glow));
    }
}

void ParticleCloud::Emit(float seconds, const Affine& source) {
    const double before = std::exchange(elapsed_, elapsed_ + seconds);
    // Set again by any emitter that still has particles to come, so emission ends by itself once
    // none has.
    isEmitting_ = false;
    for (const ParticleEmitter& emitter : *effect_) {
        const double end = emitter.Duration > 0 ? emitter.Duration : std::numeric_limits<double>::infinity();
        // Counts what is due since the start, so fractions carry over between steps. At a rate of
        // 10, going from 0.08 to 0.12 seconds takes the total from 0 to 1. Capping the time at
        // `end` makes the total independent of the step length.
        const auto dueBy = [&](double time) { return static_cast<int64_t>(std::min(time, end) * emitter.Rate); };
        const int64_t count = (isBurstDue_ ? emitter.Burst : 0) + dueBy(elapsed_) - dueBy(before);
        for (int64_t i = 0; i < count; ++i) Spawn(emitter, source);
        isEmitting_ |= emitter.Rate > 0 && elapsed_ < end;
    }
    // Cleared only after the loop, because each emitter reads it for its own burst.
    isBurstDue_ = false;
}

void ParticleCloud::Spawn(const ParticleEmitter& emitter, const Affine& source) {
    const QVector3D direction = DrawDirection(emitter);
    // Flat particles start on a ring and fly straight outwards; the others start anywhere in a
    // cube of half side Radius, whatever their direction.
    const QVector3D offset = emitter.Flat ? direction : QVector3D{Draw(-1, 1), Draw(-1, 1), Draw(-1, 1)};
    // The remainder needs at least one colour, which the default white or Validate's check on
    // lists provides.
    particles_.push_back({.Emitter = &emitter,
                          .Frame = source,
                          .Position = emitter.Position + offset * emitter.Radius,
                          .Velocity = direction * Draw(emitter.Speed.x(), emitter.Speed.y()),
                          .Color = emitter.Colors[random_() % emitter.Colors.size()],
                          .Life = Draw(emitter.Life.x(), emitter.Life.y()),
                          .Angle = emitter.Spin != 0 ? qDegreesToRadians(Draw(0, 360)) : 0,
                          .Spin = qDegreesToRadians(Draw(-emitter.Spin, emitter.Spin))});
}

QVector3D ParticleCloud::DrawDirection(const ParticleEmitter& emitter) {
    const float heading = qDegreesToRadians(Draw(0, 360));
    // An even spread of the cosine is an even spread over the sphere.
    const float rise = emitter.Flat ? 0 : Draw(std::cos(qDegreesToRadians(emitter.Spread)), 1);
    // Completes a unit vector: a rise of 0.6 gives a level of 0.8. The floor at zero guards the
    // root against rounding.
    const float level = std::sqrt(std::max(1 - rise * rise, 0.0f));
    // The cone is drawn around the vertical and then turned towards the emitter's direction.
    return QQuaternion::rotationTo(kUp, emitter.Direction) *
           QVector3D(level * std::cos(heading), rise, level * std::sin(heading));
}

float ParticleCloud::Draw(float least, float most) {
    return std::lerp(least, most, std::uniform_real_distribution<float>()(random_));
}

}  // namespace zovu::engine
