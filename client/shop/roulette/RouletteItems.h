#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "client/shell/assets/SingletonDataAsset.h"
#include "client/shop/Reward.h"
#include "platform/engine/storage/JsonReader.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client::roulette {

// The prizes of a set, as content gives them. A weight is any positive number; the draw turns the weights of what is
// still winnable into percentages.

struct Skin {
    QString Name;  // a text term; empty for the set's default
    float DropChance = 0;
    QString MeshReference;  // the skin's name
    ZOVU_RECORD(Skin, Name, DropChance, MeshReference)
};

struct Coins {
    QString Name;
    float DropChance = 0;
    QString Sprite;  // of content/icons; empty for the set's default
    int Value = 0;
    ZOVU_RECORD(Coins, Name, DropChance, Sprite, Value)
};

struct Gems {
    QString Name;
    float DropChance = 0;
    QString Sprite;
    int Value = 0;
    ZOVU_RECORD(Gems, Name, DropChance, Sprite, Value)
};

struct Emoji {
    QString Name;
    float DropChance = 0;
    QString EmojiName;
    ZOVU_RECORD(Emoji, Name, DropChance, EmojiName)
};

struct Animation {
    QString Name;
    float DropChance = 0;
    QString AnimationName;
    ZOVU_RECORD(Animation, Name, DropChance, AnimationName)
};

/// A set of prizes that a chest, or a pack, ends in.
struct RouletteItemsAsset {
    QString Name;
    QString chestSprite;          // when it is bought once
    QString multipleChestSprite;  // when it may be bought several times
    QString defaultSkinName;
    std::vector<Skin> skins;
    QString defaultCoinsSprite;
    QString defaultCoinsName;
    std::vector<Coins> coins;
    QString defaultGemsSprite;
    QString defaultGemsName;
    std::vector<Gems> gems;
    QString defaultEmojiName;
    std::vector<Emoji> emojies;
    QString defaultAnimationName;
    std::vector<Animation> animations;
    ZOVU_RECORD(RouletteItemsAsset, Name, chestSprite, multipleChestSprite, defaultSkinName, skins, defaultCoinsSprite,
                defaultCoinsName, coins, defaultGemsSprite, defaultGemsName, gems, defaultEmojiName, emojies,
                defaultAnimationName, animations)

    /// Wants positive weights, names that their catalogue knows, and no default body.
    void Validate(const engine::JsonReader& json) const;
};

/// Every prize set, as content/resources/RouletteSets.json holds them.
struct RouletteSets : SingletonDataAsset<RouletteSets> {
    std::vector<RouletteItemsAsset> Sets;
    ZOVU_RECORD(RouletteSets, Sets)
    void Validate(const engine::JsonReader& json) const;

    /// Null for an empty or unknown name.
    static const RouletteItemsAsset* Find(const QString& name);
};

/// One prize as the wheel, the result and the info panel show it: a copy, whose chance is a percentage.
struct RouletteItem {
    RewardType Kind = RewardType::None;
    QString Name;  // a text term
    float DropChance = 0;
    QString Sprite;     // an icon
    QString Model;      // a skin's or an emoji's model
    QString Animation;  // an emote, played by a preview character
    int Value = 0;      // of coins or gems; 0 for a grouped entry
    QString ItemName;   // the skin's, emoji's or animation's
    ZOVU_RECORD(RouletteItem, Kind, Name, DropChance, Sprite, Model, Animation, Value, ItemName)

    Reward ToReward() const;
};

/// What is still winnable, kind by kind.
struct RouletteLists {
    std::vector<RouletteItem> Skins, Coins, Gems, Emojies, Animations;
    bool IsNotEmpty() const;
};

/// The arithmetic of the chances and the draw.
struct RouletteProvider {
    /// The set without what the player owns, with every weight turned into a percentage of what is left.
    static RouletteLists GetFilteredRouletteItems(const RouletteItemsAsset& asset);
    /// With a total of 0 every percentage is 0.
    static void CalculateChances(RouletteLists& lists);
    /// Skins, emojis, animations, then coins and gems: one entry each, or one per category when grouped.
    static std::vector<RouletteItem> CreateRouletteItems(const RouletteLists& lists, bool groupByCategory,
                                                         const RouletteItemsAsset& asset);
    static float GetTotalWeight(const std::vector<RouletteItem>& items);
    /// The category's share of all, in percent; 0 when all weigh nothing.
    static float GetGeneralChance(const std::vector<RouletteItem>& all, const std::vector<RouletteItem>& category);
    /// By weight, with a draw in [0, total]; past the end it is the first. None for an empty list.
    static std::optional<RouletteItem> GetRandomItemForRoulette(const std::vector<RouletteItem>& items);
    static std::optional<RouletteItem> PickByDraw(const std::vector<RouletteItem>& items, float r);
    /// Whether the set offers anything still: coins, gems, or something that the player lacks.
    static bool OffersAnything(const RouletteItemsAsset& asset);
};

}  // namespace zovu::client::roulette
