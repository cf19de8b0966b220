#pragma once

#include <QStringList>

#include "client/steal/items/StealItem.h"
#include "platform/engine/async/Task.h"

namespace zovu::simulation {
struct StealLuckyBlockData;
}

namespace zovu::client {

class StealLuckyBlockView;

/// The view of a lucky block. It keeps the local owner's countdown in the progress store, resumes one from an earlier
/// match, and shows the reveal, at whose end the owner has the block replaced by its content.
class StealLuckyBlock : public StealItem {
public:
    struct Settings {
        /// How many random contents flash by before the real one.
        int ScrollCount = 5;
        ZOVU_RECORD(Settings, ScrollCount)
    };

    explicit StealLuckyBlock(const Settings& settings) : settings_(settings) {}

    simulation::LuckyBlockState LuckyBlockState() const { return luckyBlockState_; }
    /// In trusted time; 0 until the countdown is started.
    std::int64_t StartOpenTime() const { return startOpenTime_; }
    std::uint8_t SlotIndex() const { return slotIndex_; }

private:
    void OnCreate() override;
    void HandleEntityInstantiated() override;
    void HandleStealBaseSlotChanged(const simulation::EventOnStealBaseSlotChanged& event) override;
    void StartCountdown(std::int64_t startOpenTime);
    void ResumeCountdown(std::int64_t startOpenTime);
    void EndCountdown();
    engine::Task<> Open(std::uint8_t memeId, lockstep::PlayerSlot opener);
    void HandleOpened();
    /// The models of the reveal, the real content last. One that is missing is empty.
    QStringList DrawPictures(std::uint8_t memeId) const;

    Settings settings_;
    const simulation::StealLuckyBlockData* config_ = nullptr;
    StealLuckyBlockView* view_ = nullptr;
    simulation::LuckyBlockState luckyBlockState_ = simulation::LuckyBlockState::None;
    std::int64_t startOpenTime_ = 0;
    std::uint8_t slotIndex_ = 0;
};

}  // namespace zovu::client
