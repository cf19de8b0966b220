#pragma once

#include "platform/engine/render/draw/Viewpoint.h"

namespace zovu::engine {

struct Model;

/// How to place a model and a viewpoint for a picture of that model alone, in the light of Environment::Studio.
struct Portrait {
    Affine Placement;
    Viewpoint View;
};

/// Fills a square picture with the model at rest, seen from a little above and `turn` degrees from its front.
Portrait FramePortrait(const Model& model, float turn, int side);

}  // namespace zovu::engine
