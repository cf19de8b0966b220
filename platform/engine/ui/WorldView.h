#pragma once

#include "platform/engine/ui/View.h"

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
    };

    WorldView() : View(UiLayer::World) {}

    /// Places every active world view. The window calls it at the end of each frame, when the camera has moved.
    static void PlaceAll();

    Anchoring Anchor;

private:
    /// Gives whether the view is in sight. `loadsLeft` bounds how many files are loaded in one frame.
    bool Place(const Viewpoint& viewpoint, int& loadsLeft);

    float depth_ = 0;
};

}  // namespace zovu::engine
