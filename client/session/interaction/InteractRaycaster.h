#pragma once

#include <QPointer>
#include <vector>

#include "client/session/interaction/Interactable.h"
#include "platform/engine/scene/collision/Collider.h"

namespace zovu::client {

class WorldSpaceInteractionButton;

/// Picks the usable thing within the local player's reach that is nearest to the middle of the screen, and puts the
/// button below its own object over it.
class InteractRaycaster : public engine::Component {
public:
    Interactable* FindBestInteractable();

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void TakePlayer();

    WorldSpaceInteractionButton* button_ = nullptr;
    QPointer<engine::SceneObject> player_;
    QPointer<Interactable> current_;
    float maxDistance_ = 5;
    bool isKnockedOut_ = false;
    std::vector<engine::Collider*> overlaps_;
};

}  // namespace zovu::client
