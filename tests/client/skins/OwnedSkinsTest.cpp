/*
 * Checks the record of owned skins: a grant is stored once and announced after it is stored, and a
 * damaged record counts as empty.
 */
#include "client/shell/save/PrefsManager.h"
#include "client/skins/OwnedSkins.h"
#include "tests/client/support/ClientTest.h"

namespace zovu::client {
namespace {

using OwnedSkinsTest = ClientTest;

TEST_F(OwnedSkinsTest, ASkinIsGrantedOnceAndIsOnDiskWhenItIsAnnounced) {
    std::vector<bool> ownedWhenAnnounced;
    // Asks for ownership inside the signal, so a grant announced too early would be recorded as
    // false. Two purchases must leave one entry.
    QObject::connect(&OwnedSkins::Instance(), &OwnedSkins::OnItemPurchased,
                     [&](const QString& name) { ownedWhenAnnounced.push_back(OwnedSkins::IsPurchased(name)); });
    EXPECT_FALSE(OwnedSkins::PlayerHasSkin("banana"));
    // An empty name, meaning no skin, counts as owned.
    EXPECT_TRUE(OwnedSkins::PlayerHasSkin({}));

    OwnedSkins::PurchaseSkin("banana");
    OwnedSkins::PurchaseSkin("banana");

    EXPECT_EQ(ownedWhenAnnounced, std::vector{true});
    EXPECT_TRUE(log_.Contains("Purchase already exists"));
    RestartApplication();
    EXPECT_EQ(PrefsManager::GetString("PurchasedItems"), R"({"Items":[{"MeshName":"banana","IsPurchased":true}]})");
}

TEST_F(OwnedSkinsTest, AnUnreadableRecordCountsAsEmpty) {
    PrefsManager::SetString("PurchasedItems", R"({"Items":[{"MeshName":"banana")");

    EXPECT_FALSE(OwnedSkins::PlayerHasSkin("banana"));
    EXPECT_TRUE(log_.Contains("Purchased Items Data is null"));
    // The new grant starts a fresh list, so exactly one item is expected.
    OwnedSkins::PurchaseSkin("Hat_Cap_001");
    EXPECT_THAT(OwnedSkins::GetPurchasedItemsData().Items, testing::SizeIs(1));
}

}  // namespace
}  // namespace zovu::client
