#pragma once

#include <vector>

#include "client/session/binding/EntityView.h"

namespace zovu::simulation {
struct EventOnStealBaseBlockingActivated;
struct EventOnStealBaseBlockingFailed;
struct EventOnStealBaseForceBlockingDeactivateSuccess;
}  // namespace zovu::simulation

namespace zovu::client {

class StealBaseNicknameBannerView;
class StealFloorController;
class StealSlot;

/// The view of a base: its owner, floors, slots and lock. Its parts are the views of the map's nodes beside it.
class StealBase : public EntityView {
    Q_OBJECT

public:
    bool IsOwner(lockstep::PlayerSlot player) const { return player && player == owner_; }
    bool IsBlocked() const { return isBlocked_; }
    bool CanBeForceUnblocked() const { return canBeForceUnblocked_; }

    const std::vector<StealSlot*>& Slots() const { return slots_; }
    StealSlot* GetSlot(std::uint8_t index) const { return index < slots_.size() ? slots_[index] : nullptr; }

signals:
    /// The local player has switched the lasers off.
    void OnForceUnblockSuccess();

private:
    void OnCreate() override;
    void ShowFirstState();
    void FollowOwner();
    void FollowLock();

    void ShowOwner(lockstep::EntityHandle character);
    void ShowMultiplier();
    void ShowFloors(int activeFloors);
    void HandleBlockingActivated(const simulation::EventOnStealBaseBlockingActivated& event);
    void HandleBlockingFailed(const simulation::EventOnStealBaseBlockingFailed& event);
    void HandleForceUnblocked(const simulation::EventOnStealBaseForceBlockingDeactivateSuccess& event);

    StealBaseNicknameBannerView* banner_ = nullptr;
    std::vector<StealFloorController*> floors_;
    std::vector<StealSlot*> slots_;
    lockstep::PlayerSlot owner_;
    bool isBlocked_ = false;
    bool canBeForceUnblocked_ = false;
};

}  // namespace zovu::client
