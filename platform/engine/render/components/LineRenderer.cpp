/*
 * Turns the points, in their order, into one ribbon; width and colour are the same at each point,
 * so the colour is worked out once.
 */
#include "platform/engine/render/components/LineRenderer.h"

#include "platform/engine/render/draw/DrawList.h"

namespace zovu::engine {

void LineRenderer::AddTo(DrawList& list) {
    const QVector4D color = SpriteColor(ToRgb(Look.Color), Look.Color.alphaF(), Look.Glow);
    std::vector<RibbonPoint> ribbon;
    for (const QVector3D point : Points) ribbon.push_back({point, Look.Width, color});
    list.AddRibbon(ribbon);
}

}  // namespace zovu::engine
