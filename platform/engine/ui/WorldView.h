#pragma once

#include <QTransform>
#include <optional>

#include "platform/engine/scene/collision/Collider.h"
#include "platform/engine/ui/View.h"

class QQuickTransform;

namespace zovu::engine {

struct Viewpoint;

/// A view that follows its object on the screen and shrinks with distance. The parent of its QML file has no size and
/// lies on the anchor point; `WorldColumn` stacks lines above it. It costs next to nothing while it is inactive,
/// transparent, behind the camera or off the screen, and its file is not loaded until it is first in sight.
class WorldView : public View {
    Q_OBJECT

public:
    struct Anchoring {
        /// From the object's position to the anchor point, along the world's axes.
        QVector3D Offset;
        /// So many metres ahead of the camera, the view has the size that its file gives it.
        float ReferenceDistance = 10;
        float MinScale = 0.35f;
        float MaxScale = 1.3f;
        /// Colliders on these layers hide the view while they stand between the camera and the anchor point.
        LayerMask HiddenBehind;
        /// Of two such views that overlap on the screen, the farther one fades out. Any view that is not painted
        /// fades where it would lie under an item that the interface keeps clear.
        bool AvoidsOverlap = false;
        /// Slides along the screen's edge rather than be cut by it, and hides while its anchor point is off the screen.
        bool KeepsInside = false;
        /// Above 0 the view does not face the camera: it is painted, at this size, on its object's +Z side.
        float PaintedUnitsPerMetre = 0;
    };

    WorldView() : View(UiLayer::World) {}

    /// Places every active world view. The window calls it at the end of each frame, when the camera has moved.
    static void PlaceAll();

    Anchoring Anchor;

private:
    /// Gives whether the view is in sight. `loadsLeft` bounds how many files are loaded in one frame.
    bool Place(const Viewpoint& viewpoint, int& loadsLeft);
    /// The views are those in sight, the farthest first.
    static void FadeOverlapped(const std::vector<WorldView*>& views);
    bool IsCovered(const Viewpoint& viewpoint, const QVector3D& anchorPoint);
    /// Where the frame goes so that what it shows lies within the screen, as far as it fits.
    QPointF KeptInside(QPointF position, double scale, QSizeF screen) const;
    /// From the view's units to the screen. Nothing from behind, or from so close that it would fill the screen.
    std::optional<QTransform> PaintedTransform(const Viewpoint& viewpoint, const QVector3D& anchorPoint) const;

    float depth_ = 0;
    bool isCovered_ = false;
    bool isOverlapped_ = false;
    float overlapFade_ = 1;
    double nextCoverCheck_ = 0;
    QQuickTransform* projection_ = nullptr;  // owned by the frame
};

}  // namespace zovu::engine
