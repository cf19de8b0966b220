/*
 * Each late update picks a target near the local player, hands it to the button and shows or hides
 * that button; a completed click comes back as a signal and runs the target's interaction. The
 * player's object and reach are taken anew when the player view changes, and stun events decide
 * whether the player is knocked out.
 */
#include "client/session/interaction/InteractRaycaster.h"

#include "client/session/character/PlayerViewProvider.h"
#include "client/session/interaction/WorldSpaceInteractionButton.h"
#include "platform/engine/render/components/Camera.h"
#include "platform/engine/scene/collision/Colliders.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/combat/ReactionConfigs.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/steal/StealConfigs.h"
#include "simulation/schema/steal/StealPlayerComponents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

constexpr float kScreenCenterRadius = 0.3f;  // in widths and heights of the screen

}  // namespace

void InteractRaycaster::OnCreate() {
    button_ = &Object().Require<WorldSpaceInteractionButton>();
    connect(button_, &WorldSpaceInteractionButton::OnButtonClicked, this, [this] {
        // The pointer turns null when its target is destroyed, so a late click does nothing.
        if (current_) current_->Interact();
    });
    connect(PlayerViewProvider::Instance(), &PlayerViewProvider::OnPlayerViewChanged, this,
            &InteractRaycaster::TakePlayer);
    SubscribeLocal(this, &EventStunDataChanged::entity, [this](const auto& event) {
        // Only the level equal to the configured count is a knock-out: with a count of 3, level 3
        // sets the flag and level 2 clears it.
        isKnockedOut_ = event.StunLevel == ZovuSim::Verified()->Asset(ZovuSim::InitData().StunConfig).StunLevelsCount;
    });
}

void InteractRaycaster::TakePlayer() {
    const PlayerView* view = PlayerViewProvider::Instance()->GetPlayerView();
    player_ = view ? &view->Object() : nullptr;
    isKnockedOut_ = false;
    const auto* interaction = view ? view->Read<StealPlayerInteractionComponent>() : nullptr;
    // Without the component or its config the reach stays as it was, at first 5.
    if (const auto* config = interaction ? view->Verified().FindAsset(interaction->Config) : nullptr) {
        maxDistance_ = config->MemeInteractionDistance.ToFloat();
    }
}

Interactable* InteractRaycaster::FindBestInteractable() {
    const Camera* camera = Camera::Main();
    if (!player_ || !player_->IsActive() || !camera) return nullptr;
    const Viewpoint view = camera->View();

    Interactable* best = nullptr;
    // The next float above the radius, so that the strict limit below still admits an offset of
    // exactly 0.3.
    float bestOffset = std::nextafter(kScreenCenterRadius, 1.0f);
    Colliders::OverlapSphere(player_->Position(), maxDistance_, Layer::Interactable, overlaps_);
    for (const Collider* collider : overlaps_) {
        auto* candidate = collider->Object().Get<Interactable>();
        if (!candidate) continue;
        const QVector3D point = view.WorldToScreen(candidate->Object().Position());
        // Offsets are shares of the width and the height, not pixels. On a screen of 1000 by 500,
        // the points (700, 250) and (500, 350) both lie 0.2 from the middle.
        const auto offset =
            static_cast<float>(std::hypot(point.x() / view.Size.width() - 0.5, point.y() / view.Size.height() - 0.5));
        // A depth of 0 or less is not in front of the camera. Of two equal offsets the first one
        // found stays.
        if (point.z() <= 0 || offset >= bestOffset) continue;
        best = candidate;
        bestOffset = offset;
    }
    return best;
}

void InteractRaycaster::OnLateUpdate() {
    current_ = FindBestInteractable();
    const bool isUsable = current_ && !isKnockedOut_ && current_->IsInteractable();
    if (isUsable) {
        // The target goes in before the button is shown, because the button names its target in
        // the signal it sends on being enabled.
        button_->UpdateData(current_);
        button_->SetPoint(Camera::Main()->WorldToScreen(current_->Object().Position()).toPointF());
    }
    button_->SetShown(isUsable);
}

}  // namespace zovu::client
