/*
 * Routes each operation on a reward to the catalogue or store of its type. Validate and IsOwned
 * only ask questions, while Grant changes what the player has. Coins and gems carry an amount, the
 * other prizes a name.
 */
#include "client/shop/Reward.h"

#include "client/shell/save/CurrencyManager.h"
#include "client/skins/AnimationDatabase.h"
#include "client/skins/OwnedSkins.h"
#include "client/skins/PartDatabase.h"
#include "client/views/emotes/EmojiesDatabase.h"
#include "client/views/emotes/OwnedEmotes.h"
#include "platform/engine/core/Log.h"

namespace zovu::client {

using namespace engine;

namespace {

bool NamesSomethingReal(const Reward& reward) {
    switch (reward.Type) {
        case RewardType::Skin: return PartDatabase::Instance().VariantDataByName(reward.Name) != nullptr;
        case RewardType::Emoties: return EmojiesDatabase::GetEmojiByName(reward.Name) != nullptr;
        case RewardType::Animation: return AnimationDatabase::GetAnimationByName(reward.Name) != nullptr;
        // Currency and None have no catalogue, so they pass whatever Name holds.
        default: return true;
    }
}

}  // namespace

void Reward::Validate(const JsonReader& json) const {
    // Type and Name are checked as a pair: a name found only among the emojis fails under Skin.
    if (!NamesSomethingReal(*this)) json.Require("Name").Fail("a name from the catalogue of its Type");
}

bool Reward::IsOwned() const {
    switch (Type) {
        case RewardType::Skin: return OwnedSkins::PlayerHasSkin(Name);
        case RewardType::Emoties: return EmojiProvider::Instance().IsPurchased(Name);
        case RewardType::Animation: return EmoteAnimationProvider::Instance().IsPurchased(Name);
        // Currency can be received again and again, so it never counts as owned.
        // BattlePassManager::GetRewards relies on this to leave the status of coins and gems to
        // claims and experience.
        default: return false;
    }
}

void Reward::Grant() const {
    switch (Type) {
        case RewardType::Coins:
            CurrencyManager::Instance().AddCoins(RewardValue);
            return Log::Info("Claimed {} coins", RewardValue);
        case RewardType::Gems:
            CurrencyManager::Instance().AddGems(RewardValue);
            return Log::Info("Claimed {} gems", RewardValue);
        case RewardType::Skin:
            // The call ends quietly for a skin the player has, and since Grant returns nothing,
            // the caller cannot tell this from a purchase.
            if (IsOwned()) return Log::Info("Player has this skin");
            OwnedSkins::PurchaseSkin(Name);
            return Log::Info("Claimed skin: {}", Name);
        case RewardType::Emoties:
            EmojiProvider::Instance().PurchaseEmoji(Name);
            return Log::Info("Claimed emoji: {}", Name);
        case RewardType::Animation:
            EmoteAnimationProvider::Instance().PurchaseAnimation(Name);
            return Log::Info("Claimed animation: {}", Name);
        case RewardType::None: return;
    }
}

}  // namespace zovu::client
