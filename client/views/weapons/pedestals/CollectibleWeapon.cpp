/*
 * Runs a weapon pedestal: it shows the model and label, tints a ring by eligibility, and answers
 * pickups and refusals. The label works out eligibility and signals it back, while the events come
 * from the simulation. Display data found on creation also names the weapon in analytics. The
 * limited variant adds a count on top of the same setup, so the base creation has to run first.
 */
#include "client/views/weapons/pedestals/CollectibleWeapon.h"

#include "client/shell/analytics/AnalyticsManager.h"
#include "client/shell/audio/AudioSystem.h"
#include "client/steal/match/StealToasts.h"
#include "client/steal/save/StealSaveManager.h"
#include "client/views/weapons/pedestals/CollectibleWeaponView.h"
#include "platform/engine/render/components/ModelRenderer.h"
#include "platform/engine/render/components/ParticleSystem.h"
#include "simulation/schema/combat/Collectibles.h"
#include "simulation/schema/combat/CombatEvents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

constexpr QColor kEligibleColor(110, 240, 70);
constexpr QColor kNotEligibleColor(255, 79, 94);

// These names become part of analytics events and toast keys, so changing one changes both. A
// value outside the three cases gives "Unknown".
QString NameOf(CollectiblePickupError error) {
    switch (error) {
        case CollectiblePickupError::NotEnoughRebirth: return "NotEnoughRebirth";
        case CollectiblePickupError::NotEnoughCash: return "NotEnoughCash";
        case CollectiblePickupError::MaximumQuantityPurchased: return "MaximumQuantityPurchased";
    }
    return "Unknown";
}

// The rebirth key is spelled with a plural that the error name lacks, so it can't be built from
// the name. NotEnoughCash, by contrast, simply becomes "Error_NotEnoughCash".
QString NotificationKeyOf(CollectiblePickupError error) {
    return error == CollectiblePickupError::NotEnoughRebirth ? "Error_NotEnoughRebirths" : "Error_" + NameOf(error);
}

}  // namespace

void CollectibleWeapon::OnCreate() {
    // The handlers spend money and report analytics, which can't be rolled back like a predicted
    // frame, so both wait for verified events.
    SubscribeOwn(this, &EventCollectItem::itemRef, &CollectibleWeapon::HandleCollectItem, EventDelivery::Verified);
    SubscribeOwn(this, &EventOnCollectiblePickupError::CollectibleEntRef, &CollectibleWeapon::HandlePickupError,
                 EventDelivery::Verified);
    connect(&Label(), &CollectibleWeaponView::IsEligibleChanged, this, &CollectibleWeapon::ShowEligibility);
    // This first tint doesn't depend on a signal. The connection is made before ShowWeapon, whose
    // label setup can change eligibility.
    ShowEligibility();
    ShowWeapon();
}

// Null when the entity has no Collectible. Callers pass the result through dynamic_cast, which
// keeps null as null, so one check covers both a missing config and one of another type.
const CollectibleConfig* CollectibleWeapon::Config() const {
    const auto* collectible = Read<Collectible>();
    return collectible ? Predicted().FindAsset(collectible->Config) : nullptr;
}

CollectibleWeaponView& CollectibleWeapon::Label() const {
    return Object().Require<CollectibleWeaponView>();
}

// On either error the label is never initialized and the showpiece gets no model, but the
// subscriptions stay in place.
void CollectibleWeapon::ShowWeapon() {
    const auto* config = dynamic_cast<const WeaponCollectibleConfig*>(Config());
    if (!config) return Log::Error("Weapon config is null in collectible");
    displayData_ = WeaponDisplayData::Instance().GetWeaponDisplayData(config->WeaponConfig);
    if (!displayData_) return Log::Error("Display data is null in weapon specs");

    Object().Find("Showpiece")->Add<ModelRenderer>(displayData_->Icon);
    Label().Initialize({displayData_->GetDisplayName(), config->CashCost, config->RebirthRequired});
}

void CollectibleWeapon::ShowEligibility() {
    Object()
        .Find("Indicator")
        ->Require<ModelRenderer>()
        .SetTint(Label().IsEligible() ? kEligibleColor : kNotEligibleColor);
}

void CollectibleWeapon::HandleCollectItem(const EventCollectItem& event) {
    // Other players' purchases raise the event too, and must not touch this player's balance.
    if (!ZovuSim::IsLocalPlayer(event.character)) return;
    StealSaveManager::Instance().SpendBalance(Verified().Asset(event.collectible).CashCost);
    AnalyticsManager::ReportEvent("steal_weapon_purchase_" + DisplayName());
    AudioSystem::Play(SoundType::CashSoundEffect);
    ParticleSystem::Spawn("Confetti", Object().Position());
}

void CollectibleWeapon::HandlePickupError(const EventOnCollectiblePickupError& event) {
    if (!ZovuSim::IsLocalPlayer(event.PlayerEntRef)) return;
    ShowStealToast(NotificationKeyOf(event.Error));
    AnalyticsManager::ReportEvent("steal_weapon_purchase_error_" + NameOf(event.Error) + "_" + DisplayName());
}

// Empty when ShowWeapon found no display data; analytics names then end at their prefix.
QString CollectibleWeapon::DisplayName() const {
    return displayData_ ? displayData_->GetDisplayName().Text() : QString();
}

void CollectibleWeaponLimitedQuantity::OnCreate() {
    CollectibleWeapon::OnCreate();
    const auto* config = dynamic_cast<const LimitedQuantityWeaponCollectibleConfig*>(Config());
    // With another type of config the pedestal goes on as an unlimited one, since the label's
    // IsBelowLimit starts out true.
    if (!config) return;

    // The event reports changes, so the quantity already owned is read once here.
    Label().ShowQuantity(config->GetCurrentWeaponQuantity(Verified(), ZovuSim::LocalCharacter()), config->MaxQuantity);
    const auto count = [this, config](const auto& event) {
        // The subscription goes by player, not by pedestal, so changes for other weapons arrive
        // here as well.
        if (event.WeaponId == config->WeaponId) Label().ShowQuantity(event.CurrentQuantity, config->MaxQuantity);
    };
    SubscribeLocal(this, &EventOnLimitedWeaponCollectibleQuantityChanged::PlayerEntity, count, EventDelivery::Verified);
}

}  // namespace zovu::client
