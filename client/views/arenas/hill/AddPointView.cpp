/*
 * Shows a popup over a character's view when the local player's points event arrives. The
 * subscriber hangs a new child object on the scorer's view, and the component added there runs its
 * own animation and destroys that object at the end, so nobody has to keep track of popups.
 */
#include "client/views/arenas/hill/AddPointView.h"

#include "client/session/SimEvents.h"
#include "client/session/binding/EntityViewBinding.h"
#include "platform/engine/async/Tween.h"
#include "simulation/schema/modes/ModeEvents.h"

namespace zovu::client {

using namespace engine;
using simulation::EventKingOfTheHillPointsChanged;

namespace {

constexpr float kScaleUpSize = 1.5f;
constexpr float kMoveUpDistance = 2;
constexpr float kDuration = 2;
constexpr float kSpawnHeight = 1.9f;

}  // namespace

void AddPointView::OnStart() {
    const auto setScale = [this](float scale) { SetScale(scale); };
    const auto setAlpha = [this](float alpha) { SetAlpha(alpha); };
    const QVector3D top = Object().LocalPosition() + kMoveUpDistance * kUp;
    // The joined tweens run side by side, so the whole sequence lasts kDuration. From a spawn
    // height of 1.9 the popup rises to 3.9. InQuint holds the fade back: at half time alpha is
    // still 1 - 0.5^5, about 0.97.
    Tween::Sequence(this)
        .Append(Tween::To(this, 1.0f, kScaleUpSize, kDuration, setScale).SetEase(Ease::OutBack))
        .Join(Tween::LocalMove(Object(), top, kDuration).SetEase(Ease::OutCubic))
        .Join(Tween::To(this, 1.0f, 0.0f, kDuration, setAlpha).SetEase(Ease::InQuint))
        .OnComplete([this] { Object().Destroy(); });
}

void KingOfTheHillAddPointView::OnCreate() {
    SubscribeLocal(this, &EventKingOfTheHillPointsChanged::Entity, [](const EventKingOfTheHillPointsChanged& point) {
        const EntityViewBinding* scorer = EntityViewBinding::Find(point.Entity);
        // The scoring entity may have no view at this moment, and then there is no popup.
        if (!scorer) return;
        SceneObject& popup = scorer->Object().CreateChild("AddPoint");
        popup.SetLocalPosition(kSpawnHeight * kUp);
        popup.Add<AddPointView>();
    });
}

}  // namespace zovu::client

#include "moc_AddPointView.cpp"
