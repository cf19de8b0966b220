#pragma once

#include "platform/engine/storage/Record.h"

namespace zovu::client {

/// The slots of a character. Saves hold the numbers, and a model's renderers are named after the names.
enum class PartType { Hair, Glasses, Outerwear, Hat, Body, Pants, Mustache, Glove, Shoe, Eyebrow, Backpack, FullBody };
BOOST_DESCRIBE_ENUM(PartType, Hair, Glasses, Outerwear, Hat, Body, Pants, Mustache, Glove, Shoe, Eyebrow, Backpack,
                    FullBody)

inline constexpr int kPartTypeCount = 12;

enum class PartStatus { Small, Big };
BOOST_DESCRIBE_ENUM(PartStatus, Small, Big)

/// Common skins are sold for coins, elite ones for crystals.
enum class VariantType { Common, Elite };
BOOST_DESCRIBE_ENUM(VariantType, Common, Elite)

struct Price {
    int Coins = 0;
    int Crystals = 0;
    ZOVU_RECORD(Price, Coins, Crystals)

    bool operator==(const Price&) const = default;
};

}  // namespace zovu::client
