#include "platform/engine/ui/WorldView.h"

#include <QQuickItem>
#include <algorithm>

#include "platform/engine/core/Time.h"
#include "platform/engine/render/components/Camera.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/scene/collision/Colliders.h"
#include "platform/engine/ui/GameWindow.h"

namespace zovu::engine {

namespace {

constexpr int kLoadsPerFrame = 8;

/// A new order makes the whole interface be batched again, so nearer views come to the front only now and then.
constexpr int kFramesPerSort = 20;

/// How far a view at full size may reach from its anchor point, in layout units.
constexpr float kReach = 220;
constexpr double kCoverCheckSeconds = 0.06;
constexpr double kToleratedOverlap = 0.16;  // of a view's area
constexpr double kToleratedUnderInterface = 0.005;
constexpr double kOverlapFadeSeconds = 0.2;
constexpr float kMaxPaintedScale = 2.2f;

double AreaOf(const QRectF& rectangle) {
    return rectangle.width() * rectangle.height();
}

class Projection final : public QQuickTransform {
public:
    explicit Projection(QQuickItem& item) : QQuickTransform(&item) { appendToItem(&item); }

    void Set(const QTransform& transform) {
        if (std::exchange(transform_, transform) != transform) update();
    }
    void applyTo(QMatrix4x4* matrix) const override { *matrix *= QMatrix4x4(transform_); }

private:
    QTransform transform_;
};

}  // namespace

void WorldView::PlaceAll() {
    std::vector<WorldView*> views = FindComponents<WorldView>();
    if (views.empty()) return;

    const Camera* camera = Camera::Main();
    const Viewpoint viewpoint = camera ? camera->View() : Viewpoint();
    // Dimmed, they would still read through a window's shade.
    const bool isCovered = GameWindow::Instance().IsSceneCovered();
    int loadsLeft = kLoadsPerFrame;
    std::erase_if(views, [&](WorldView* view) {
        const bool inSight = camera && !isCovered && view->IsShown() && view->Place(viewpoint, loadsLeft);
        view->Present(inSight);
        return !inSight;
    });

    std::ranges::stable_sort(views, std::greater(), &WorldView::depth_);
    FadeOverlapped(views);

    if (Time::Frame() % kFramesPerSort != 0) return;
    const auto z = [](const WorldView* view) { return view->Frame()->z(); };
    if (std::ranges::adjacent_find(views, std::greater_equal(), z) == views.end()) return;
    for (int order = 0; WorldView * view : views) view->Frame()->setZ(order++);
}

bool WorldView::Place(const Viewpoint& viewpoint, int& loadsLeft) {
    if (Alpha() <= 0) return false;
    const QVector3D anchorPoint = Object().Position() + Anchor.Offset;
    const QVector3D point = viewpoint.WorldToScreen(anchorPoint);
    depth_ = point.z();
    if (depth_ < viewpoint.Near) return false;

    const float scale = std::clamp(Anchor.ReferenceDistance / depth_, Anchor.MinScale, Anchor.MaxScale) * Scale();
    const double reach = kReach * scale;
    // One that keeps inside the screen shows only while what it names is there too.
    const double margin = Anchor.KeepsInside ? 0 : reach;
    const QRectF sight = QRectF({}, viewpoint.Size).adjusted(-margin, -margin, margin, margin);
    if (!sight.contains(point.toPointF()) || IsCovered(viewpoint, anchorPoint)) return false;
    const bool isPainted = Anchor.PaintedUnitsPerMetre > 0;
    const std::optional<QTransform> painted = isPainted ? PaintedTransform(viewpoint, anchorPoint) : std::nullopt;
    if ((isPainted && !painted) || (!Frame() && loadsLeft-- <= 0)) return false;

    Present(true);
    if (painted) {
        if (!projection_) projection_ = new Projection(*Frame());
        static_cast<Projection*>(projection_)->Set(*painted);
    } else {
        const QPointF position = point.toPointF();
        Frame()->setPosition(Anchor.KeepsInside ? KeptInside(position, scale, viewpoint.Size) : position);
        Frame()->setScale(scale);
    }
    return true;
}

void WorldView::FadeOverlapped(const std::vector<WorldView*>& views) {
    // The controls and the lines of the interface are there first, and every label gives way to them.
    const std::vector<QRectF> keptClear = GameWindow::Instance().AreasKeptClear();
    std::vector<QRectF> taken;
    for (auto entry = views.rbegin(); entry != views.rend(); ++entry) {
        WorldView& view = **entry;
        // Painted on its object, it is a part of the scene.
        if (view.projection_) continue;
        QQuickItem& frame = *view.Frame();
        const QRectF content = frame.childrenRect();
        const QRectF area(frame.position() + content.topLeft() * frame.scale(), content.size() * frame.scale());
        // One that has gone needs more room to come back, or it would flicker.
        const auto covers = [&, gone = view.isOverlapped_ ? 2 : 1](double tolerated) {
            return
                [&, tolerated](const QRectF& other) { return AreaOf(area & other) > AreaOf(area) * tolerated / gone; };
        };
        view.isOverlapped_ = std::ranges::any_of(keptClear, covers(kToleratedUnderInterface)) ||
                             (view.Anchor.AvoidsOverlap && std::ranges::any_of(taken, covers(kToleratedOverlap)));
        if (view.Anchor.AvoidsOverlap && !view.isOverlapped_) taken.push_back(area);

        const auto step = static_cast<float>(Time::RealDelta() / kOverlapFadeSeconds);
        view.overlapFade_ = std::clamp(view.overlapFade_ + (view.isOverlapped_ ? -step : step), 0.0f, 1.0f);
        frame.setOpacity(view.Alpha() * view.overlapFade_);
    }
}

QPointF WorldView::KeptInside(QPointF position, double scale, QSizeF screen) const {
    const QRectF content = Frame()->childrenRect();
    const QRectF area(position + content.topLeft() * scale, content.size() * scale);
    const auto slide = [](double low, double high, double limit) {
        if (low < 0) return -low;
        return high > limit ? std::max(limit - high, -low) : 0.0;
    };
    return position +
           QPointF(slide(area.left(), area.right(), screen.width()), slide(area.top(), area.bottom(), screen.height()));
}

bool WorldView::IsCovered(const Viewpoint& viewpoint, const QVector3D& anchorPoint) {
    if (!Anchor.HiddenBehind || Time::RealNow() < nextCoverCheck_) return isCovered_;
    // Nearer views look sooner, which also keeps them all from looking in the same frame.
    nextCoverCheck_ = Time::RealNow() + kCoverCheckSeconds * (1 + depth_ / Anchor.ReferenceDistance);
    const QVector3D way = anchorPoint - viewpoint.Position;
    isCovered_ =
        Colliders::Raycast({viewpoint.Position, way.normalized()}, way.length(), Anchor.HiddenBehind).has_value();
    return isCovered_;
}

std::optional<QTransform> WorldView::PaintedTransform(const Viewpoint& viewpoint, const QVector3D& anchorPoint) const {
    if (QVector3D::dotProduct(viewpoint.Position - anchorPoint, Object().Forward()) <= 0) return std::nullopt;
    if (viewpoint.PixelsPerMetre() > kMaxPaintedScale * depth_ * Anchor.PaintedUnitsPerMetre) return std::nullopt;
    QPolygonF inView(QRectF(-kReach, -kReach / 4, 2 * kReach, kReach / 2));
    inView.removeLast();
    QPolygonF onScreen;
    for (const QPointF& corner : inView) {
        // Whoever faces the object has its +X on the left.
        const QVector3D offset = Object().Rotation() * -QVector3D(corner) / Anchor.PaintedUnitsPerMetre;
        const QVector3D point = viewpoint.WorldToScreen(anchorPoint + offset);
        if (point.z() < viewpoint.Near) return std::nullopt;
        onScreen << point.toPointF();
    }
    QTransform transform;
    return QTransform::quadToQuad(inView, onScreen, transform) ? std::optional(transform) : std::nullopt;
}

}  // namespace zovu::engine

#include "moc_WorldView.cpp"
