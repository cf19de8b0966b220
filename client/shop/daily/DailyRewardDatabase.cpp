/*
 * Checks calendar entries against the item catalogues and answers simple questions about a day's
 * kind and its alternative.
 */
#include "client/shop/daily/DailyRewardDatabase.h"

#include "client/skins/AnimationDatabase.h"
#include "client/skins/PartDatabase.h"
#include "client/views/emotes/EmojiesDatabase.h"

namespace zovu::client {

using namespace engine;

bool DailyRewardData::IsItemDay() const {
    return mainRewardType == RewardType::Skin || mainRewardType == RewardType::Emoties ||
           mainRewardType == RewardType::Animation;
}

// Looks up only the name that the day's type uses; the other name fields are ignored. A name the
// catalogue does not know is reported against its own JSON field. Amounts and the alternative are
// not checked here.
void DailyRewardData::Validate(const JsonReader& json) const {
    switch (mainRewardType) {
        case RewardType::Coins:
        case RewardType::Gems: break;
        case RewardType::Skin:
            if (!PartDatabase::Instance().VariantDataByName(skinMesh)) json.Require("skinMesh").Fail("a skin's name");
            break;
        case RewardType::Emoties:
            if (!EmojiesDatabase::GetEmojiByName(emojiName)) json.Require("emojiName").Fail("an emoji's name");
            break;
        case RewardType::Animation:
            if (!AnimationDatabase::GetAnimationByName(animationName)) {
                json.Require("animationName").Fail("an animation's name");
            }
            break;
        case RewardType::None: break;  // a day that gives nothing
    }
}

// A currency type with an amount of 0 counts as no alternative.
bool DailyRewardData::HasCurrencyAlternative() const {
    return (replacedRewardType == RewardType::Coins || replacedRewardType == RewardType::Gems) &&
           replacedRewardAmount > 0;
}

}  // namespace zovu::client
