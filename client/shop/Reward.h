#pragma once

#include <QString>

#include "platform/engine/storage/JsonReader.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

BOOST_DEFINE_ENUM_CLASS(RewardType, None, Coins, Gems, Skin, Emoties, Animation)

enum class RewardStatus { NotReceived, Available, Received };

/// A prize of the battle pass, the daily bonus or the roulette.
struct Reward {
    QString ID;
    RewardType Type = RewardType::None;
    int RewardValue = 0;  // Of coins or gems.
    QString Name;         // Of the skin, the emoji or the animation.
    RewardStatus Status = RewardStatus::NotReceived;
    /// Received because the player got it elsewhere, such as in the shop; it can no longer be claimed here.
    bool IsOwnedElsewhere = false;
    ZOVU_RECORD(Reward, ID, Type, RewardValue, Name)
    void Validate(const engine::JsonReader& json) const;

    /// Whether it is a skin or an emote that the player has already.
    bool IsOwned() const;

    /// Gives it to the player, and saves.
    void Grant() const;
};

}  // namespace zovu::client
