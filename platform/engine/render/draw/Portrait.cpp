/*
 * Finds the closest camera that shows a whole model in a square picture. The vertices are measured
 * along the viewer's axes, Viewpoint::Framing fits the resulting box, and the camera it gives is
 * then turned into the world.
 */
#include "platform/engine/render/draw/Portrait.h"

#include "platform/engine/core/Math.h"
#include "platform/engine/render/animation/Skeleton.h"
#include "platform/engine/render/model/Mesh.h"

namespace zovu::engine {

Portrait FramePortrait(const Model& model, float turn, int side) {
    constexpr float kPitch = 12;
    constexpr float kFieldOfView = 16;
    constexpr float kRoughness = 0.01f;
    const Affine placement = Affine::From({}, Euler(0, model.PortraitTurn + turn, 0));
    const QQuaternion rotation = Euler(kPitch, 180, 0);

    // The box around the model would leave wide margins, so a rough mesh is measured as the viewer sees it.
    std::vector<Affine> joints;
    PlaceJoints(model, {}, 0, joints);
    const Affine toViewer = Affine::From({}, rotation.conjugated()) * placement;
    BoundingBox seen;
    for (const auto& piece : model.Pieces) {
        const Affine transform = toViewer * joints[piece->Joint];
        for (const MeshVertex& vertex : BakeMesh(*piece, piece->Bounds.Radius() * kRoughness).Vertices) {
            seen.Add(transform.MapPoint(vertex.Position));
        }
    }
    // Without any vertex the box is still inverted, and no sensible distance could come from it.
    if (seen.IsEmpty()) seen = {-kOne, kOne};

    Viewpoint view = Viewpoint::Framing(seen, {}, kFieldOfView, QSizeF(side, side));
    // Framing worked in the viewer's axes with no rotation, so the position must turn together
    // with the view, or the camera would miss the model.
    view.Position = rotation * view.Position;
    view.Rotation = rotation;
    return {placement, view};
}

}  // namespace zovu::engine
