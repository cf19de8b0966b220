#pragma once

#include "platform/engine/render/draw/Environment.h"
#include "platform/engine/scene/Component.h"

namespace zovu::engine {

/// The sky, fog and light of its stage or of the main world; of several, the newest counts. Without one the main world
/// has a sunny day, and a stage has studio light on a transparent background.
class Atmosphere : public Component {
public:
    using Settings = Environment;

    explicit Atmosphere(const Environment& environment) : Surroundings(environment) {}

    Environment Surroundings;
};

}  // namespace zovu::engine
