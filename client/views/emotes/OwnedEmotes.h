#pragma once

#include "platform/engine/core/Application.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

struct PurchasedEmote {
    static constexpr engine::KeyStyle kKeyStyle = engine::KeyStyle::LowerCamel;

    QString Name;
    ZOVU_RECORD(PurchasedEmote, Name)
};

struct PurchasedEmotesData {
    std::vector<PurchasedEmote> Items;
    ZOVU_RECORD(PurchasedEmotesData, Items)
};

/// The emotes of one kind that the player owns. They are kept on the device alone.
class OwnedEmotes : public QObject {
    Q_OBJECT

public:
    /// In the order of purchase, without those that have left the catalogue. It never writes.
    PurchasedEmotesData GetPurchasedItemsData() const;
    bool IsPurchased(const QString& name) const;

signals:
    /// After the emote has been stored.
    void OnItemPurchased(const QString& name);

protected:
    struct Kind {
        const char* Name;
        const char* SaveKey;
        bool (*Exists)(const QString& name);
    };

    explicit OwnedEmotes(Kind kind) : kind_(kind) {}

    /// For an emote that is unknown or owned already it only warns.
    void Purchase(const QString& name);

private:
    Kind kind_;
};

/// The owned emote animations.
class EmoteAnimationProvider : public OwnedEmotes, public engine::Singleton<EmoteAnimationProvider> {
public:
    EmoteAnimationProvider();

    void PurchaseAnimation(const QString& name) { Purchase(name); }
};

/// The owned emojis.
class EmojiProvider : public OwnedEmotes, public engine::Singleton<EmojiProvider> {
public:
    EmojiProvider();

    void PurchaseEmoji(const QString& name) { Purchase(name); }
};

}  // namespace zovu::client
