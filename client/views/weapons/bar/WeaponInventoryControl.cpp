/*
 * Keeps the weapon bar in step with the simulation. A click merely asks for another weapon; the
 * cells, the selection and the weapon's panel change when events come back. A full read of the
 * inventory, made when the default weapons are created or the player's view changes, goes through
 * the same filling and selecting as the events. An array beside the cells holds each slot's weapon
 * and full cooldown, so that a cooldown event can find its cell. Slot numbers start at 1, but
 * cells and array at 0.
 */
#include "client/views/weapons/bar/WeaponInventoryControl.h"

#include "client/session/SimEvents.h"
#include "client/session/character/PlayerViewProvider.h"
#include "client/session/input/UI_Controls.h"
#include "client/views/weapons/TimerShare.h"
#include "client/views/weapons/WeaponDisplayData.h"
#include "client/views/weapons/bar/WeaponInventoryWeaponUIControl.h"
#include "client/views/weapons/input/ChangeWeaponInput.h"
#include "platform/engine/async/Wait.h"
#include "simulation/combat/weapons/Weapons.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/match/GameInitData.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

constexpr int kSlotCount = WeaponInventory::kSlotCount;
constexpr float kHintSeconds = 3;

}  // namespace

void WeaponInventoryControl::OnClick(int slot) {
    // Nothing is marked here: the selection moves when `EventChangeEquippedWeapon` arrives.
    Object().Require<ChangeWeaponInput>().SetWeaponSelected(static_cast<uint8_t>(slot));
}

void WeaponInventoryControl::OnCreate() {
    panels_ = &Object().Require<WeaponInventoryWeaponUIControl>();
    // The cells have to exist before any handler below edits them by index.
    Slots().Assign(std::vector<WeaponInventoryActiveSlot>(kSlotCount));

    SubscribeLocal(this, &EventDefaultInventoryWeaponCreated::PlayerEntity,
                   [this](const auto& event) { ReadInventory(event.PlayerEntity); });
    SubscribeLocal(this, &EventChangeInventoryWeapon::PlayerEntity, [this](const auto& event) {
        FillSlot(event.WeaponIndex, event.WeaponEntity);
        if (!event.WeaponEntity) MarkSelected(0);
    });
    SubscribeLocal(this, &EventChangeEquippedWeapon::PlayerEntity,
                   [this](const auto& event) { Select(event.NewWeaponIndex, event.equippedWeapon); });
    Subscribe<EventWeaponCooldownChanged>(this, &WeaponInventoryControl::ShowCooldown);
    // Whoever is given a snapshot has missed the events before it.
    connect(&Object().Scene().Require<PlayerViewProvider>(), &PlayerViewProvider::OnPlayerViewChanged, this,
            [this] { ReadInventory(ZovuSim::LocalCharacter()); });
}

void WeaponInventoryControl::OnStart() {
    WeaponDisplayData::WarnIfMissing("visuals");
    SetShowsEmptySlots(ZovuSim::InitData().GameMode == GameMode::Steal);

    const auto* controls = &Object().Scene().Require<UI_Controls>();
    const auto follow = [this, controls] { SetIsAllowed(controls->IsWeaponInventoryShown()); };
    connect(controls, &UI_Controls::IsWeaponInventoryShownChanged, this, follow);
    // The signal reports changes only, so the present state is taken over by hand.
    follow();
}

void WeaponInventoryControl::ReadInventory(EntityHandle character) {
    const SimFrame* frame = ZovuSim::Verified();
    const auto* inventory = frame ? frame->Find<WeaponInventory>(character) : nullptr;
    // Before there is a verified frame, or for a character without an inventory, the bar stays as
    // it is.
    if (!inventory) return;

    for (uint8_t slot = 1; slot <= kSlotCount; ++slot) FillSlot(slot, inventory->WeaponIn(slot));
    if (const auto* equipped = frame->Find<EquippedWeapon>(character)) Select(inventory->CurrentWeaponIndex, *equipped);
}

void WeaponInventoryControl::FillSlot(uint8_t slot, EntityHandle weapon) {
    const SimFrame& frame = *ZovuSim::Verified();
    const WeaponSpec* spec = SpecOf(frame, weapon);
    const auto* capability = spec ? frame.FindAsset(spec->WeaponCapability) : nullptr;

    // Slot 1 is kept at index 0. A weapon without a spec or capability gets a cooldown of 0, and
    // slot 0 would make `at` throw.
    weapons_.at(slot - 1) = {weapon, capability ? capability->Cooldown : Fixed64()};
    Slots().Edit(slot - 1, [spec](WeaponInventoryActiveSlot& cell) {
        // The whole cell is replaced, which also wipes the last weapon's cooldown text and fill.
        // The selection is carried over, since it belongs to the slot and not to the weapon.
        cell = {.HasWeapon = spec != nullptr,
                .Icon = spec ? WeaponDisplayData::Instance().GetWeaponIcon(RefTo(*spec)) : QString(),
                .IsSelected = cell.IsSelected};
    });
}

void WeaponInventoryControl::Select(uint8_t slot, const EquippedWeapon& equipped) {
    // With nothing equipped the spec is null, which leads to no mark, the panel type `None` and no
    // hint.
    const WeaponSpec* spec = equipped.IsEquipped ? SpecOf(*ZovuSim::Verified(), equipped.WeaponEntity) : nullptr;
    MarkSelected(equipped.IsEquipped ? slot : 0);
    panels_->SwitchWeaponUI(spec ? spec->WeaponType : WeaponType::None);

    // The previous hint is stopped first, or its end would hide the new one early. As a stopped
    // hint no longer hides itself, the flag is cleared here.
    hint_.Stop();
    SetIsHintShown(false);
    const auto* entry = spec ? WeaponDisplayData::Instance().GetWeaponDisplayData(RefTo(*spec)) : nullptr;
    if (entry) hint_ = ShowHint(entry->WeaponDescription);
}

void WeaponInventoryControl::MarkSelected(uint8_t slot) {
    for (int index = 0; index < kSlotCount; ++index) {
        // Slot 0 matches no cell, as `index + 1` is at least 1, so it clears the selection.
        Slots().Edit(index, [&](WeaponInventoryActiveSlot& cell) { cell.IsSelected = index + 1 == slot; });
    }
}

void WeaponInventoryControl::ShowCooldown(const EventWeaponCooldownChanged& event) {
    const auto weapon = std::ranges::find(weapons_, event.Entity, &HeldWeapon::Entity);
    // Cooldowns of weapons that are not in the bar, such as those of other players, are ignored.
    if (weapon == weapons_.end()) return;
    Slots().Edit(static_cast<int>(weapon - weapons_.begin()), [&](WeaponInventoryActiveSlot& cell) {
        cell.CooldownText =
            event.RemainingTime > 0 ? QString::number(event.RemainingTime.ToFloat(), 'f', 1) : QString();
        // With 1 second left of 4 the text is "1.0" and the fill 0.25.
        cell.CooldownFill = TimerShare(event.RemainingTime, weapon->Cooldown);
    });
}

// The term is taken by value because the routine outlives the call that starts it.
Task<> WeaponInventoryControl::ShowHint(Term hint) {
    // While the bar is not allowed the hint waits, so its three seconds start when it can be seen.
    co_await Wait::Until([this] { return IsAllowed(); });
    SetHint(hint);
    SetIsHintShown(true);
    co_await Wait::Seconds(kHintSeconds);
    SetIsHintShown(false);
}

}  // namespace zovu::client

#include "moc_WeaponInventoryControl.cpp"
