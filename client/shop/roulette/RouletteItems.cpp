/*
 * Checks prize sets read from JSON, and works out what a player can still win from a set and with
 * what chance. GetFilteredRouletteItems copies the set into one list per kind, drops what is
 * owned, and lets CalculateChances rescale the rest. CreateRouletteItems then flattens the lists
 * for display or for a draw, and GetRandomItemForRoulette picks from a flat list through
 * PickByDraw. DropChance holds a content weight until CalculateChances overwrites it with a
 * percentage, so grouping has to come after that step.
 */
#include "client/shop/roulette/RouletteItems.h"

#include <QFile>

#include "client/skins/AnimationDatabase.h"
#include "client/skins/CharacterSkinSaver.h"
#include "client/skins/OwnedSkins.h"
#include "client/skins/PartDatabase.h"
#include "client/views/emotes/EmojiesDatabase.h"
#include "client/views/emotes/OwnedEmotes.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"

namespace zovu::client::roulette {

using namespace engine;

namespace {

// Serves sprites as well as text terms: an empty field in a prize takes the set's default.
QString NameOr(const QString& name, const QString& fallback) {
    return name.isEmpty() ? fallback : name;
}

template <class Prizes>
void RequirePositiveWeights(const JsonReader& json, const char* key, const Prizes& prizes) {
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        // Written as a negated comparison so that NaN fails too. A negative weight would shrink
        // the total and distort the other chances.
        if (!(prizes[i].DropChance > 0)) json.Require(key).Elements()[i].Require("DropChance").Fail("a weight above 0");
    }
}

// The name is passed as a pointer to member, so one loop serves skins, emojis and animations,
// whose name fields differ. The index of a prize in the vector is also used as its index in the
// JSON array, which lets the failure point at the right element.
template <class Prizes, class Member>
void RequireKnownNames(const JsonReader& json, const char* key, const Prizes& prizes, Member name,
                       const std::function<bool(const QString&)>& known, const char* what) {
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        const QString& value = prizes[i].*name;
        if (!known(value)) json.Require(key).Elements()[i].Fail(what);
    }
}

/// A skin, an emoji or an emote is won by its own name: the kind alone does not say which it is.
template <class Prizes>
void RequireOwnNames(const JsonReader& json, const char* key, const Prizes& prizes) {
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        if (!prizes[i].Name.isEmpty()) continue;
        const JsonReader prize = json.Require(key).Elements()[i];
        prize.Require("Name").Fail("a text term of its own");
    }
}

// Has to run before the chances are calculated; otherwise owned prizes would keep a share and the
// rest would add up to less than 100.
void KeepNotOwned(std::vector<RouletteItem>& items, const std::function<bool(const QString&)>& owned) {
    std::erase_if(items, [&](const RouletteItem& item) { return owned(item.ItemName); });
}

}  // namespace

void RouletteItemsAsset::Validate(const JsonReader& json) const {
    RequirePositiveWeights(json, "skins", skins);
    RequirePositiveWeights(json, "coins", coins);
    RequirePositiveWeights(json, "gems", gems);
    RequirePositiveWeights(json, "emojies", emojies);
    RequirePositiveWeights(json, "animations", animations);
    RequireOwnNames(json, "skins", skins);
    RequireOwnNames(json, "emojies", emojies);
    RequireOwnNames(json, "animations", animations);
    RequireKnownNames(
        json, "skins", skins, &Skin::MeshReference,
        [](const QString& name) {
            // The default body is refused by name first, whatever the part database knows of it.
            return name != CharacterSkinSaver::kDefaultBody && PartDatabase::Instance().VariantDataByName(name);
        },
        "a skin of the part database other than the default body");
    RequireKnownNames(
        json, "emojies", emojies, &Emoji::EmojiName,
        [](const QString& name) { return EmojiesDatabase::GetEmojiByName(name) != nullptr; },
        "an emoji of the emoji database");
    RequireKnownNames(
        json, "animations", animations, &Animation::AnimationName,
        [](const QString& name) { return AnimationDatabase::GetAnimationByName(name) != nullptr; },
        "an animation of the animation database");
}

void RouletteSets::Validate(const JsonReader& json) const {
    for (std::size_t i = 0; i < Sets.size(); ++i) {
        // The count includes the set itself, so 1 means unique. With sets A, B, A, the first A
        // already counts 2 and fails. Find relies on this, since it returns the first match.
        if (Sets[i].Name.isEmpty() || std::ranges::count(Sets, Sets[i].Name, &RouletteItemsAsset::Name) > 1) {
            json.Require("Sets").Elements()[i].Require("Name").Fail("a name of its own");
        }
    }
}

const RouletteItemsAsset* RouletteSets::Find(const QString& name) {
    if (name.isEmpty()) return nullptr;
    const auto& sets = Instance().Sets;
    const auto found = std::ranges::find(sets, name, &RouletteItemsAsset::Name);
    // The pointer leads into the shared Sets vector; the caller does not own it.
    return found == sets.end() ? nullptr : &*found;
}

// Coins and gems are carried by Value, the other kinds by ItemName. A grouped entry has neither,
// so a reward has to come from an ungrouped item.
Reward RouletteItem::ToReward() const {
    return {.Type = Kind, .RewardValue = Value, .Name = ItemName};
}

bool RouletteLists::IsNotEmpty() const {
    return !Skins.empty() || !Coins.empty() || !Gems.empty() || !Emojies.empty() || !Animations.empty();
}

RouletteLists RouletteProvider::GetFilteredRouletteItems(const RouletteItemsAsset& asset) {
    RouletteLists lists;
    for (const Skin& skin : asset.skins) {
        lists.Skins.push_back({.Kind = RewardType::Skin,
                               .Name = NameOr(skin.Name, asset.defaultSkinName),
                               .DropChance = skin.DropChance,
                               .Model = PartDatabase::Instance().IconOf(skin.MeshReference),
                               .ItemName = skin.MeshReference});
    }
    // Owned is any entry that carries the name, whatever its flag says.
    KeepNotOwned(lists.Skins, [](const QString& name) { return OwnedSkins::PlayerHasSkin(name); });
    // Coins and gems are not filtered by ownership: they can be won again and again, so a set with
    // either of them does not run out.
    for (const Coins& coins : asset.coins) {
        lists.Coins.push_back({.Kind = RewardType::Coins,
                               .Name = NameOr(coins.Name, asset.defaultCoinsName),
                               .DropChance = coins.DropChance,
                               .Sprite = NameOr(coins.Sprite, asset.defaultCoinsSprite),
                               .Value = coins.Value});
    }
    for (const Gems& gems : asset.gems) {
        lists.Gems.push_back({.Kind = RewardType::Gems,
                              .Name = NameOr(gems.Name, asset.defaultGemsName),
                              .DropChance = gems.DropChance,
                              .Sprite = NameOr(gems.Sprite, asset.defaultGemsSprite),
                              .Value = gems.Value});
    }
    for (const Emoji& emoji : asset.emojies) {
        // An emoji that the database does not know stays in the list, with an empty model.
        const auto* known = EmojiesDatabase::GetEmojiByName(emoji.EmojiName);
        lists.Emojies.push_back({.Kind = RewardType::Emoties,
                                 .Name = NameOr(emoji.Name, asset.defaultEmojiName),
                                 .DropChance = emoji.DropChance,
                                 .Model = known ? known->Model : QString(),
                                 .ItemName = emoji.EmojiName});
    }
    KeepNotOwned(lists.Emojies, [](const QString& name) { return EmojiProvider::Instance().IsPurchased(name); });
    for (const Animation& animation : asset.animations) {
        lists.Animations.push_back({.Kind = RewardType::Animation,
                                    .Name = NameOr(animation.Name, asset.defaultAnimationName),
                                    .DropChance = animation.DropChance,
                                    .Animation = animation.AnimationName,
                                    .ItemName = animation.AnimationName});
    }
    KeepNotOwned(lists.Animations,
                 [](const QString& name) { return EmoteAnimationProvider::Instance().IsPurchased(name); });
    // Comes last, because each removal above changes the total that the percentages are based on.
    CalculateChances(lists);
    return lists;
}

// Rewrites the items in place through pointers to the five lists. Weights of 1 for a skin, 3 for
// coins and 4 for gems total 8 and become 12.5, 37.5 and 50. The total is summed over all kinds
// before anything is overwritten, so a chance is a share of the whole set and not of its own kind.
void RouletteProvider::CalculateChances(RouletteLists& lists) {
    std::vector<std::vector<RouletteItem>*> all{&lists.Skins, &lists.Coins, &lists.Gems, &lists.Emojies,
                                                &lists.Animations};
    float total = 0;
    for (const auto* list : all) total += GetTotalWeight(*list);
    for (auto* list : all) {
        for (RouletteItem& item : *list) item.DropChance = total > 0 ? item.DropChance / total * 100 : 0;
    }
}

std::vector<RouletteItem> RouletteProvider::CreateRouletteItems(const RouletteLists& lists, bool groupByCategory,
                                                                const RouletteItemsAsset& asset) {
    std::vector<RouletteItem> items;
    for (const auto* list : {&lists.Skins, &lists.Emojies, &lists.Animations}) {
        items.insert(items.end(), list->begin(), list->end());
    }
    // Ungrouped, each coin or gem prize keeps its own Value and sprite, which a draw needs to know
    // the amount won.
    if (!groupByCategory) {
        items.insert(items.end(), lists.Coins.begin(), lists.Coins.end());
        items.insert(items.end(), lists.Gems.begin(), lists.Gems.end());
        return items;
    }
    // Two coin prizes at 10 and 25 percent become one entry at 35, with the set's default name and
    // sprite and a Value of 0. A kind with nothing in it gets no entry.
    if (!lists.Coins.empty()) {
        items.push_back({.Kind = RewardType::Coins,
                         .Name = asset.defaultCoinsName,
                         .DropChance = GetTotalWeight(lists.Coins),
                         .Sprite = asset.defaultCoinsSprite});
    }
    if (!lists.Gems.empty()) {
        items.push_back({.Kind = RewardType::Gems,
                         .Name = asset.defaultGemsName,
                         .DropChance = GetTotalWeight(lists.Gems),
                         .Sprite = asset.defaultGemsSprite});
    }
    return items;
}

float RouletteProvider::GetTotalWeight(const std::vector<RouletteItem>& items) {
    float total = 0;
    for (const RouletteItem& item : items) total += item.DropChance;
    return total;
}

// A category weighing 30 out of 120 gives 25. The check on the total avoids a division by zero.
float RouletteProvider::GetGeneralChance(const std::vector<RouletteItem>& all,
                                         const std::vector<RouletteItem>& category) {
    const float total = GetTotalWeight(all);
    return total > 0 ? GetTotalWeight(category) / total * 100 : 0;
}

std::optional<RouletteItem> RouletteProvider::GetRandomItemForRoulette(const std::vector<RouletteItem>& items) {
    if (items.empty()) {
        Log::Warning("No skins available for the roulette!");
        return std::nullopt;
    }
    // Both ends included: the largest fraction below 1 is as good as the total.
    const float total = GetTotalWeight(items);
    const float fraction = Random::Value();
    // The draw is scaled by the list's own total, so the chances need not add up to exactly 100
    // after rounding.
    return PickByDraw(items, fraction >= 0.9999999f ? total : fraction * total);
}

// Walks the list, taking each chance off r until r falls inside one. With chances 50, 30 and 20, r
// = 60 passes the first, leaves 10, and lands in the second. The comparison is strict, so r = 50
// also goes to the second. At r = 100 nothing matches and the first item is returned, as it is
// when rounding leaves a remainder.
std::optional<RouletteItem> RouletteProvider::PickByDraw(const std::vector<RouletteItem>& items, float r) {
    if (items.empty()) return std::nullopt;
    for (const RouletteItem& item : items) {
        if (r < item.DropChance) return item;
        r -= item.DropChance;
    }
    return items.front();
}

// Runs the same filter that builds the lists, so the answer follows what the player owns at the
// time of the call.
bool RouletteProvider::OffersAnything(const RouletteItemsAsset& asset) {
    return GetFilteredRouletteItems(asset).IsNotEmpty();
}

}  // namespace zovu::client::roulette
