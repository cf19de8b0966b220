#pragma once

#include "platform/engine/core/Application.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

struct PurchasedItem {
    QString MeshName;  // the skin's name
    bool IsPurchased = false;
    ZOVU_RECORD(PurchasedItem, MeshName, IsPurchased)
};

struct PurchasedItemsData {
    std::vector<PurchasedItem> Items;
    ZOVU_RECORD(PurchasedItemsData, Items)
};

/// The skins that the player owns. They are read from the preferences at every call, so a cloud record shows at once.
class OwnedSkins : public QObject, public engine::Singleton<OwnedSkins> {
    Q_OBJECT

public:
    static constexpr const char* kSaveKey = "PurchasedItems";

    /// A record that cannot be read counts as empty.
    static PurchasedItemsData GetPurchasedItemsData();

    /// Like IsPurchased, but true for a null name, which stands for "no skin needed".
    static bool PlayerHasSkin(const QString& skinName);
    static bool IsPurchased(const QString& skinName);

    /// The one way to grant a skin. For one that is owned already it only warns.
    static void PurchaseSkin(const QString& skinName);

    static void InvokeOnSkinChanged() { emit Instance().OnSkinChanged(); }

signals:
    /// After the skin has been stored.
    void OnItemPurchased(const QString& skinName);

    /// The saved character looks different now.
    void OnSkinChanged();
};

}  // namespace zovu::client
