/*
 * Turns a map node into a tutorial step that can be tested against a point or the main camera.
 * Bind reads the type, box and target from the node on first use, and the public queries go
 * through it, so they work in whatever order they are called. AllIn supplies the route that
 * TutorialManager follows, and SwitchTargetVisibility shows a step's objects while it is on.
 */
#include "client/tutorial/TutorialZone.h"

#include "client/session/binding/MapNodeView.h"
#include "client/tutorial/BaseTutorialDataHolder.h"
#include "client/views/SimMath.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/render/components/Camera.h"

namespace zovu::client {

using namespace engine;

void TutorialZone::OnCreate() {
    for (SceneObject* child : Object().Children()) child->SetActive(false);
}

void TutorialZone::Bind() {
    if (std::exchange(isBound_, true)) return;
    const MapNodeView& node = MapNodeView::Of(*this);
    const QString name = QString::fromUtf8(node.Node().Name());
    if (const auto type = TutorialTypeFromName(name)) {
        type_ = *type;
    } else {
        Log::Error("[TutorialZone] {} names no tutorial step", name);
    }
    // Half sizes suit the test in Contains: a box 4 wide reaches 2 either way from its centre.
    // Another shape leaves the null vector, which Contains takes as having no box.
    if (node.Node().Shape.Kind == lockstep::NodeShapeKind::Box) halfSize_ = ToVector(node.Node().Shape.Size) / 2;
    centre_ = ToVector(node.Node().Pose.Position);
    rotation_ = ToRotation(node.Node().Pose.Rotation);

    const std::vector<const lockstep::MapNode*> targets = node.FindNodes("Target");
    if (!targets.empty()) {
        // Being a child of this object, the target is shown and hidden by SwitchTargetVisibility
        // along with the rest. Only the first "Target" node is used.
        target_ = &Object().CreateChild("Target");
        target_->SetPosition(ToVector(targets.front()->Pose.Position));
        target_->SetActive(false);
    }
}

TutorialType TutorialZone::Type() const {
    const_cast<TutorialZone*>(this)->Bind();
    return type_;
}

SceneObject* TutorialZone::PathTarget() const {
    const_cast<TutorialZone*>(this)->Bind();
    return target_;
}

bool TutorialZone::Contains(const QVector3D& point) const {
    const_cast<TutorialZone*>(this)->Bind();
    if (halfSize_.isNull()) return false;
    // Turns the offset into the box's own axes; the conjugate is the inverse because ToRotation
    // normalizes. For half sizes (3, 1, 1) and a quarter turn about Y, the offset (0, 0, 2)
    // becomes 2 along local x and is inside, though unturned it would fail on z.
    const QVector3D local = rotation_.conjugated().rotatedVector(point - centre_);
    return std::abs(local.x()) <= halfSize_.x() && std::abs(local.y()) <= halfSize_.y() &&
           std::abs(local.z()) <= halfSize_.z();
}

bool TutorialZone::IsFacedByMainCamera() const {
    const Camera* camera = Camera::Main();
    const SceneObject* target = PathTarget();
    if (!camera || !target) return false;
    const auto flat = [](QVector3D direction) {
        direction.setY(0);
        return direction.length() <= 1e-5f ? QVector3D() : direction.normalized();
    };
    const QVector3D toTarget = flat(target->Position() - camera->Object().Position());
    const QVector3D forward = flat(camera->Object().Forward());
    // Each flattened direction has length 1 or 0, so the product is 0 as soon as one of them
    // vanishes, for instance with the camera straight above the target.
    if (toTarget.length() * forward.length() < 1e-15f) return true;
    // Rounding can push the product just past 1, where acos gives NaN and the comparison would
    // fail for a camera aimed exactly at the target.
    const float cosine = std::clamp(QVector3D::dotProduct(toTarget, forward), -1.f, 1.f);
    // The factor turns radians into degrees: a cosine of 0.99 is about 8.1 degrees and passes,
    // 0.98 is about 11.5 and does not.
    return std::acos(cosine) * 57.29578f <= 10;
}

std::vector<TutorialZone*> TutorialZone::AllIn(SceneObject& scene) {
    std::vector<TutorialZone*> zones = scene.GetAllInChildren<TutorialZone>();
    // A base's zones stand in for the map's at that base alone, and are no steps of their own.
    std::erase_if(zones, [](const TutorialZone* zone) { return zone->Object().GetInParent<BaseTutorialDataHolder>(); });
    std::ranges::sort(zones, {}, [](const TutorialZone* zone) { return MapNodeView::Of(*zone).Index(); });
    return zones;
}

void TutorialZone::SwitchTargetVisibility(bool visible) {
    // Binding first creates the target child, so that the loop reaches it on the first call too.
    Bind();
    for (SceneObject* child : Object().Children()) child->SetActive(visible);
}

}  // namespace zovu::client
