#pragma once

#include <optional>

#include "platform/engine/async/Task.h"
#include "platform/engine/scene/Component.h"
#include "platform/lockstep/frame/SimFrame.h"

namespace zovu::simulation {
struct EventOnPlunderpopCoinsClaimRequested;
struct EventOnStealBaseSlotChanged;
struct Plunderpop;
struct StealBaseComponent;
struct StealSlotData;
}  // namespace zovu::simulation

namespace zovu::client {

class StealSlotView;

/// A slot of a base. In the local player's base it keeps the slot's record in the progress store in step with the
/// simulation, shows what its meme has earned, and pays that out.
///
/// What a claim pays follows from the record alone, which carries its time from match to match; the times kept here
/// only drive the label.
class StealSlot : public engine::Component {
public:
    void SetSlotConfiguration(std::uint8_t slotIndex, lockstep::EntityHandle baseRef);
    void InitializeSlot(const lockstep::SimFrame& frame, const simulation::StealBaseComponent& base,
                        const simulation::StealSlotData& slot);
    void ToggleSlotVisibility(bool isVisible);

    /// The same event may come twice.
    void OnSlotChanged(const simulation::EventOnStealBaseSlotChanged& event);
    void OnCoinsClaimRequested(const simulation::EventOnPlunderpopCoinsClaimRequested& event);
    /// For a new owner, or one who was reborn. None changes nothing.
    void UpdateMultiplier(lockstep::EntityHandle owner);

    void ClaimCoins();
    void UpdateCoinsDisplay();

private:
    struct Income {
        lockstep::EntityHandle Item;
        const simulation::Plunderpop* Meme;
        /// Since when the cash has piled up.
        std::int64_t LastClaimed;
        /// Until when that happened outside this match; as `LastClaimed` if it did not.
        std::int64_t OfflineUntil;
    };

    void OnDestroy() override;
    void StoreEmptySlot(const lockstep::SimFrame& frame);
    void StoreLuckyBlock(const lockstep::SimFrame& frame, lockstep::EntityHandle item);
    void StoreMeme(lockstep::EntityHandle item, const simulation::Plunderpop& meme);
    void StartEarning(lockstep::EntityHandle item, const simulation::Plunderpop& meme);
    void StopEarning();
    engine::Routine UpdateCoinsDisplayRepeating();

    lockstep::EntityHandle baseRef_;
    std::uint8_t slotIndex_ = 0;
    float multiplier_ = 0;
    bool holdsLuckyBlock_ = false;
    std::optional<Income> income_;
    engine::Routine displayUpdates_;
    StealSlotView* view_ = nullptr;  // made when first needed, since five bases in six never show one
};

}  // namespace zovu::client
