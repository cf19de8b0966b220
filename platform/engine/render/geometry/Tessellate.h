#pragma once

#include "platform/engine/render/geometry/Shape.h"
#include "platform/engine/render/geometry/Surface.h"

namespace zovu::engine {

/// As few triangles as keep within about `tolerance` metres of the shape.
Surface Tessellate(const Shape& shape, float tolerance);

}  // namespace zovu::engine
