/*
 * Checks the numbers of an emitter and builds named effects with their colours resolved. Color
 * stays as JSON until Build, where the library's palette can turn it into the Colors that
 * particles pick from.
 */
#include "platform/engine/render/effects/ParticleEffect.h"

#include "platform/engine/storage/Json.h"

namespace zovu::engine {

void ParticleEmitter::Validate(const JsonReader& json) const {
    constexpr int kMostParticles = 1000;
    if (Burst < 0 || Burst > kMostParticles) json.Require("Burst").Fail("a number from 0 to 1000");
    if (Rate < 0 || Rate > kMostParticles) json.Require("Rate").Fail("a number from 0 to 1000");
    // Life must be above 0 because ParticleCloud divides a particle's age by it.
    if (Life.x() <= 0 || Life.y() < Life.x()) json.Require("Life").Fail("seconds above 0, the least first");
    // An empty list would leave Spawn dividing by zero when it picks a colour.
    if (Color && Color->IsArray() && Color->Elements().empty()) Color->Fail("a colour or more");
}

std::shared_ptr<const ParticleEffect> EffectLibrary::Build(const QString& name) {
    auto effect = std::make_shared<ParticleEffect>(Definition(name).As<ParticleEffect>());
    for (ParticleEmitter& emitter : *effect) {
        if (!emitter.Color) continue;
        // Drops the default white, which otherwise would mix with the named colours; an emitter
        // without Color keeps it.
        emitter.Colors.clear();
        // A single colour is wrapped in a list of one, so both forms share the loop.
        for (const JsonReader& color :
             emitter.Color->IsArray() ? emitter.Color->Elements() : std::vector{*emitter.Color}) {
            emitter.Colors.push_back(Palette().Resolve(color));
        }
    }
    return effect;
}

}  // namespace zovu::engine
