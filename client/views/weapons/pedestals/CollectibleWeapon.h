#pragma once

#include "client/session/binding/EntityView.h"
#include "client/views/weapons/WeaponDisplayData.h"

namespace zovu::simulation {
struct CollectibleConfig;
struct EventCollectItem;
struct EventOnCollectiblePickupError;
}  // namespace zovu::simulation

namespace zovu::client {

class CollectibleWeaponView;

/// A pedestal that sells a weapon. The simulation checks the local player's cash, and this takes it.
class CollectibleWeapon : public EntityView {
protected:
    void OnCreate() override;

    const simulation::CollectibleConfig* Config() const;
    CollectibleWeaponView& Label() const;

private:
    void ShowWeapon();
    void ShowEligibility();
    void HandleCollectItem(const simulation::EventCollectItem& event);
    void HandlePickupError(const simulation::EventOnCollectiblePickupError& event);
    QString DisplayName() const;

    const WeaponDisplayMapping* displayData_ = nullptr;
};

/// The same for a weapon of which a player may own only so many. It counts the local player's.
class CollectibleWeaponLimitedQuantity : public CollectibleWeapon {
private:
    void OnCreate() override;
};

}  // namespace zovu::client
