#pragma once

#include <QPointer>

#include "client/session/character/PlayerView.h"

namespace zovu::client {

/// An arrow on the ground at the local player's feet that turns, only about the vertical, toward the step's target.
class PathTargetArrow : public engine::Component {
public:
    void SetPlayer(PlayerView* player) { player_ = player; }
    /// Null hides the arrow.
    void SetTarget(engine::SceneObject* target);

private:
    void OnLateUpdate() override;
    void Follow();

    QPointer<PlayerView> player_;
    QPointer<engine::SceneObject> target_;
};

/// Makes the arrow once the local player's view is there, and keeps the target that was set before.
class TutorialPathTargetManager : public QObject {
    Q_OBJECT

public:
    /// The arrow lives below the owner.
    explicit TutorialPathTargetManager(engine::SceneObject& owner) : owner_(&owner) {}

    void Initialize();
    void SetTarget(engine::SceneObject* target);
    void Dispose();

    PathTargetArrow* Arrow() const { return arrow_; }

private:
    void Create(PlayerView* player);

    QPointer<engine::SceneObject> owner_;
    QPointer<PathTargetArrow> arrow_;
    QPointer<engine::SceneObject> targetBuffer_;
    QMetaObject::Connection waiting_;
};

}  // namespace zovu::client
