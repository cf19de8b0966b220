/*
 * Builds an item's look once, from its catalogue entry and rarity, and afterwards follows its
 * state alone. `OnCreate` applies the current state directly and then listens for changes, which
 * reapply it. The walk, the shadow and the ring are all set from that state in one place, so no
 * earlier state leaves traces.
 */
#include "client/steal/items/PlunderpopModelController.h"

#include "client/steal/data/RarityConfigSO.h"
#include "client/steal/data/StealDataSO.h"
#include "client/steal/items/StealItem.h"
#include "client/views/distance/Shadow.h"
#include "client/views/props/FloatingObjectAnimation.h"
#include "platform/engine/async/Tween.h"
#include "platform/engine/render/components/Animator.h"
#include "platform/engine/render/components/ModelRenderer.h"
#include "platform/engine/render/components/ParticleSystem.h"
#include "platform/engine/render/model/Model.h"
#include "simulation/schema/steal/PlunderpopSpawnConfig.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

// The space between the top of the model and its label.
constexpr float kLabelGap = 0.15f;
// The factor on the animation's playback while the item is carried.
constexpr float kStruggleSpeed = 2.5f;
constexpr float kLandingSeconds = 0.35f;

}  // namespace

void PlunderpopModelController::OnCreate() {
    item_ = &Object().Require<StealItem>();
    model_ = &Object().Find("Model")->Require<ModelRenderer>();
    shadow_ = &Object().Require<Shadow>();
    ShowModel();
    ShowRarity();
    // The item may have settled its state before this component listens, so the first one is read,
    // not awaited.
    ApplyState();
    connect(item_, &StealItem::OnStateChanged, this, [this](StealSlotItemState state) {
        ApplyState();
        // Runs on a change only: an item that is already on a base when its view appears does not
        // play the landing.
        if (state != StealSlotItemState::BaseReached) return;
        // The item lands at half size and grows to full in 0.35 seconds; `OutBack` overshoots a
        // little before it settles.
        model_->Object().SetLocalScale(kOne / 2);
        Tween::Scale(model_->Object(), kOne, kLandingSeconds).SetEase(Ease::OutBack);
    });
}

void PlunderpopModelController::ShowModel() {
    if (const StealData* data = item_->DisplayData()) model_->SetModel(data->Model);
    // The label follows the height of the model: a top at 2 puts it at 2.15. Without display data
    // the renderer keeps the model it had, and the label fits that one.
    if (model_->GetModel())
        Object().Find("Label")->SetLocalPosition(kUp * (model_->GetModel()->Bounds.Max.y() + kLabelGap));
}

void PlunderpopModelController::ShowRarity() {
    const simulation::Plunderpop* entry = item_->ItemData();
    const RarityMapping* rarity = entry ? RarityConfigSO::Instance().GetRarityData(entry->Rarity) : nullptr;
    // Without a mapping the ring keeps its own tint and there is no aura.
    if (!rarity) return;
    Object().Find("Ring")->Require<ModelRenderer>().SetTint(rarity->Color);
    if (rarity->Aura.isEmpty()) return;
    SceneObject& aura = Object().CreateChild("Aura");
    aura.Add<ParticleSystem>(ParticleSystem::Settings{.Effect = rarity->Aura}).Tint = rarity->Color;
}

void PlunderpopModelController::ApplyState() {
    const bool isCarried = item_->State() == StealSlotItemState::IsStealing;
    Animator& animator = model_->GetAnimator();
    // A carried item moves its legs like a walking one, but 2.5 times as fast, which makes it
    // struggle.
    animator.SetFloat("Speed", item_->IsWalking() || isCarried ? 1 : 0);
    animator.Speed = isCarried ? kStruggleSpeed : 1;
    model_->Object().Require<FloatingObjectAnimation>().SetEnabled(item_->IsWalking());
    // An item that stands still does not need its shadow updated.
    shadow_->SetUpdateEnabled(item_->IsWalking());
    shadow_->SetShadowVisible(!isCarried);
    Object().Find("Ring")->SetActive(!isCarried);
}

}  // namespace zovu::client
