/*
 * Ties a ParticleCloud to the life of a component: enabling may start it, each late update
 * advances it and disabling empties it. Spawn makes a system that removes its own object when it
 * is done.
 */
#include "platform/engine/render/components/ParticleSystem.h"

#include "platform/engine/core/Time.h"

namespace zovu::engine {
namespace {

/// Gives every system other particles, and every run the same.
struct ParticleSeeds : Singleton<ParticleSeeds> {
    std::mt19937 Next;
};

std::shared_ptr<const ParticleEffect> EffectOrNothing(const QString& name) {
    const auto effect = EffectLibrary::Instance().Find(name);
    // An unknown name gives an empty effect, so that the cloud has one to work with.
    return effect ? effect : std::make_shared<ParticleEffect>();
}

}  // namespace

ParticleSystem::ParticleSystem(Settings settings)
    : settings_(std::move(settings)), cloud_(EffectOrNothing(settings_.Effect), ParticleSeeds::Instance().Next()) {}

ParticleSystem& ParticleSystem::Spawn(const QString& effect, QVector3D position, SceneObject* parent) {
    SceneObject& object = SceneObject::Create(effect, parent);
    object.SetPosition(position);
    return object.Add<ParticleSystem>(Settings{.Effect = effect, .DestroyWhenDone = true});
}

void ParticleSystem::AddTo(DrawList& list) {
    cloud_.AddTo(list, Affine::From(Object().WorldMatrix()), ToRgb(Tint));
}

void ParticleSystem::OnEnable() {
    if (settings_.PlayOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    // Stopping alone would leave the living particles to reappear at the next enabling.
    cloud_.Clear();
}

void ParticleSystem::OnLateUpdate() {
    // In the late update, so that particles start from where the object's own updates have moved
    // it.
    cloud_.Advance(Time::Delta() * SimulationSpeed, Affine::From(Object().WorldMatrix()));
    // Both tests are needed: after Stop, the particles still alive need the object until they are
    // gone.
    if (settings_.DestroyWhenDone && !IsPlaying() && ParticleCount() == 0) Object().Destroy();
}

}  // namespace zovu::engine
