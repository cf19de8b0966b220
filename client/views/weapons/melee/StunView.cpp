/*
 * Feeds an entity's stun level and the share of its timer into a view that the UI reads through
 * properties. The controller finds the view on creation, fills it once from the verified frame on
 * start, and from then on relies on events for the values. Each update checks camera distance
 * alone.
 */
#include "client/views/weapons/melee/StunView.h"

#include "client/views/distance/CameraDistance.h"
#include "client/views/weapons/TimerShare.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/combat/ReactionComponents.h"
#include "simulation/schema/combat/ReactionConfigs.h"
#include "simulation/schema/match/GameInitData.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

StunView::StunView(const OptimizeConfig& config) : DistanceOptimizeController(config) {
    Anchor = {.Offset = {0, 1.55f, 0}, .ReferenceDistance = 8, .MinScale = 0.5f, .MaxScale = 1.1f};
}

void StunView::UpdateView(int activeLevelsCount, float fill) {
    SetLevel(activeLevelsCount);
    SetLastFill(fill);
}

void StunViewController::OnCreate() {
    stunView_ = &Object().Require<StunView>();
    SubscribeOwn(this, &EventStunDataChanged::entity, [this](const auto& event) {
        stunView_->UpdateView(event.StunLevel, TimerShare(event.CurrentStunLevelTimer, event.CapacityStunLevelTimer));
    });
}

// Events tell of changes, so a stun already under way has to be read from the component here.
// Without the component or the config, the view waits for the first event.
void StunViewController::OnStart() {
    stunView_->ChangeVisibilityAtOnce(true);
    const auto* stunable = Verified().Find<Stunable>(Entity());
    const auto* config = Verified().FindAsset(InitDataOf(Verified()).StunConfig);
    if (!stunable || !config) return;
    stunView_->UpdateView(stunable->StunLevel, TimerShare(stunable->ReduceStunLevelTimer, config->StunLevelReduceTime));
}

void StunViewController::OnUpdate() {
    const bool isInRange = stunView_->Config().Covers(CameraDistance(Object()));
    // Comparing first means ChangeVisibility is called when the range is crossed, not on each
    // frame.
    if (isInRange != stunView_->IsVisible()) stunView_->ChangeVisibility(isInRange);
}

}  // namespace zovu::client

#include "moc_StunView.cpp"
