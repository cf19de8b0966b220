#pragma once

#include <QString>
#include <vector>

#include "platform/engine/storage/JsonReader.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

BOOST_DEFINE_ENUM_CLASS(PaymentType, None, Dollars, Coins, Gems, Free, WatchAd)
BOOST_DEFINE_ENUM_CLASS(ShopItemCategory, None, Coins, Gems, Skin, RemoveAd, BattlePass, VIP, Chest, Pack, Emoji,
                        Animation)
BOOST_DEFINE_ENUM_CLASS(ShopItemType, Consumable, NonConsumable, Subscription)
/// What a tap on a card's price button does: buy at once, or show what it holds first (a chest's prizes).
BOOST_DEFINE_ENUM_CLASS(PurchaseButtonClickAction, Purchase, ShowInfo)
BOOST_DEFINE_ENUM_CLASS(PurchaseStatus, PurchaseNotAvailable, StoreNotAvailable, NotEnoughCoins, NotEnoughGems,
                        SuccessPurchase)

/// One way of paying. Coins and gems are priced in their own currency; real money in US dollars, which the payment
/// page uses when the store gives no price.
struct Payment {
    static constexpr engine::KeyStyle kKeyStyle = engine::KeyStyle::LowerCamel;

    PaymentType Type = PaymentType::None;
    float Price = 0;
    ZOVU_RECORD(Payment, Type, Price)
};

/// How often a card may be bought. Each purchase within one window has its own price, so the limit is the number
/// of `payments`.
struct MultipleProperties {
    bool canBePurchasedMultiple = false;
    int purchaseLimit = 1;
    int hoursToReset = 2;
    std::vector<Payment> payments;
    ZOVU_RECORD(MultipleProperties, canBePurchasedMultiple, purchaseLimit, hoursToReset, payments)
    void Validate(const engine::JsonReader& json) const;
};

/// What a pack gives. A grant cuts the lists down to what it newly gave, which the reward window then shows.
struct ShopPack {
    struct SkinMapping {
        QString mesh;  // the skin's name
        QString sprite;
        ZOVU_RECORD(SkinMapping, mesh, sprite)
    };

    int coins = 0;
    int gems = 0;
    std::vector<SkinMapping> skins;
    std::vector<QString> emojiNames;
    std::vector<QString> animationNames;
    bool purchaseBattlePass = false;
    bool removeAd = false;
    QString rouletteItems;  // a prize set, spun once the pack is granted; empty for none
    bool ignoreCoinsAndGemsAvailability = true;
    ZOVU_RECORD(ShopPack, coins, gems, skins, emojiNames, animationNames, purchaseBattlePass, removeAd, rouletteItems,
                ignoreCoinsAndGemsAvailability)
};

/// What a card sells.
struct ShopItemData {
    ShopItemCategory category = ShopItemCategory::None;
    int value = 0;  // coins or gems, and the title's AMOUNT
    int vipDuration = 0;
    QString skinMesh;  // the skin's name
    QString emojiName;
    QString animationName;
    QString rouletteItems;  // a chest's prize set
    ShopPack shopPack;
    QString battlePass;  // the season's id
    MultipleProperties multiple;
    ZOVU_RECORD(ShopItemData, category, value, vipDuration, skinMesh, emojiName, animationName, rouletteItems, shopPack,
                battlePass, multiple)
};

/// A card as content gives it.
struct ShopItemSettings {
    QString productId;
    ShopItemType itemType = ShopItemType::Consumable;
    bool canBePurchased = true;
    Payment payment;
    ShopItemData itemData;
    bool ShowSuccessMessage = true;
    QString title;  // text terms
    QString description;
    QString descriptionWithoutAds;  // for a player who has removed the ads already; empty for the same
    QString icon;                   // of content/icons
    QString section;                // a text term: cards of one section stand together, in the order of their first
    PurchaseButtonClickAction purchaseButtonClickAction = PurchaseButtonClickAction::Purchase;
    /// Whether the card writes its title on its label; otherwise the label shows `titleText`.
    bool canTitleBeChanged = true;
    QString titleText;  // a text term
    /// The caption until the card knows a price, and while the store has none for it: a text term.
    QString purchaseButtonText;
    ZOVU_RECORD(ShopItemSettings, productId, itemType, canBePurchased, payment, itemData, ShowSuccessMessage, title,
                description, descriptionWithoutAds, icon, section, purchaseButtonClickAction, canTitleBeChanged,
                titleText, purchaseButtonText)
    void Validate(const engine::JsonReader& json) const;
};

}  // namespace zovu::client
