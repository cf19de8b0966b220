#pragma once

#include <QPointer>
#include <QQuaternion>

#include <QVector3D>

#include "client/tutorial/TutorialType.h"
#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// The view of a map node under "Tutorial": a step, named after its type, whose box the player is to enter, with the
/// point that the arrow shows in its child node "Target". The objects below the view are shown with the step.
class TutorialZone : public engine::Component {
public:
    TutorialType Type() const;
    bool HasTarget() const { return PathTarget() != nullptr; }
    /// The target's object, or null.
    engine::SceneObject* PathTarget() const;

    /// Whether the point lies inside the node's box; false for a node without one.
    bool Contains(const QVector3D& point) const;

    /// Whether the main camera looks, on the ground plan, within ten degrees of the target. Also true when either
    /// direction is too short to tell.
    bool IsFacedByMainCamera() const;

    /// The scene's zones in the map's order, which is the tutorial's route; those of the bases are not among them.
    static std::vector<TutorialZone*> AllIn(engine::SceneObject& scene);

    /// Shows or hides the target and the objects of the step.
    void SwitchTargetVisibility(bool visible);

private:
    void OnCreate() override;
    void Bind();

    bool isBound_ = false;
    TutorialType type_ = TutorialType::None;
    QPointer<engine::SceneObject> target_;
    QVector3D halfSize_;
    QVector3D centre_;
    QQuaternion rotation_;
};

}  // namespace zovu::client
