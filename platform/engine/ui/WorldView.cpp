#include "platform/engine/ui/WorldView.h"

#include <QQuickItem>
#include <algorithm>

#include "platform/engine/core/Time.h"
#include "platform/engine/render/components/Camera.h"
#include "platform/engine/scene/World.h"

namespace zovu::engine {

namespace {

constexpr int kLoadsPerFrame = 8;

/// A new order makes the whole interface be batched again, so nearer views come to the front only now and then.
constexpr int kFramesPerSort = 20;

/// How far a view at full size may reach from its anchor point, in layout units.
constexpr float kReach = 220;

}  // namespace

void WorldView::PlaceAll() {
    std::vector<WorldView*> views = FindComponents<WorldView>();
    if (views.empty()) return;

    const Camera* camera = Camera::Main();
    const Viewpoint viewpoint = camera ? camera->View() : Viewpoint();
    int loadsLeft = kLoadsPerFrame;
    std::erase_if(views, [&](WorldView* view) {
        const bool inSight = camera && view->IsShown() && view->Place(viewpoint, loadsLeft);
        view->Present(inSight);
        return !inSight;
    });

    if (Time::Frame() % kFramesPerSort != 0) return;
    std::ranges::stable_sort(views, std::greater(), &WorldView::depth_);
    const auto z = [](const WorldView* view) { return view->Frame()->z(); };
    if (std::ranges::adjacent_find(views, std::greater_equal(), z) == views.end()) return;
    for (int order = 0; WorldView * view : views) view->Frame()->setZ(order++);
}

bool WorldView::Place(const Viewpoint& viewpoint, int& loadsLeft) {
    if (Alpha() <= 0) return false;
    const QVector3D point = viewpoint.WorldToScreen(Object().Position() + Anchor.Offset);
    depth_ = point.z();
    if (depth_ < viewpoint.Near) return false;

    const float scale = std::clamp(Anchor.ReferenceDistance / depth_, Anchor.MinScale, Anchor.MaxScale) * Scale();
    const double reach = kReach * scale;
    const QRectF sight = QRectF({}, viewpoint.Size).adjusted(-reach, -reach, reach, reach);
    if (!sight.contains(point.toPointF()) || (!Frame() && loadsLeft-- <= 0)) return false;

    Present(true);
    Frame()->setPosition(point.toPointF());
    Frame()->setScale(scale);
    return true;
}

}  // namespace zovu::engine

#include "moc_WorldView.cpp"
