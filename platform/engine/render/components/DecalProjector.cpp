#include "platform/engine/render/components/DecalProjector.h"

#include "platform/engine/render/draw/DrawList.h"

namespace zovu::engine {

void DecalProjector::AddTo(DrawList& list) {
    constexpr float kReachUp = 0.4f;  // so that it also covers a slope on which its object stands
    const float halfHeight = (Look.Size.z() + kReachUp) / 2;
    list.AddDecal({Object().Position() + kUp * (kReachUp - halfHeight),
                   {Look.Size.x() / 2, halfHeight, Look.Size.y() / 2},
                   {ToRgb(Look.Color), Look.Color.alphaF() * Look.Opacity},
                   Look.Hole,
                   Look.Softness});
}

}  // namespace zovu::engine
