/*
 * Exercises the store of balance, rebirths, items and lucky blocks through its public calls and
 * the raw preferences beneath it. Restarting the application makes the store read its data again,
 * so what is checked afterwards has really been saved. The cases cover unreadable text, numbers at
 * the ends of their ranges, slots used twice and cloud data that must be refused as a whole.
 */
#include "client/shell/save/PrefsManager.h"
#include "client/shell/time/ServerTimeManager.h"
#include "client/steal/save/StealSaveManager.h"
#include "tests/client/support/ClientTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class StealSaveManagerTest : public ClientTest {
protected:
    static StealSaveManager& Store() { return StealSaveManager::Instance(); }
};

TEST_F(StealSaveManagerTest, OnlyAnAbsentOrUnreadableListGivesTheStarter) {
    for (const auto& [text, starters] :
         {std::pair{"", 1}, {"{broken", 1}, {R"({"PurchasedItems":[]})", 0}, {"{}", 0}}) {
        RestartApplication();
        PrefsManager::SetString("Steal_Plunderpop", text);
        const PurchasedSlotItemData starter{"TortosiniWatermelini", 0, ServerTimeManager::Instance().ServerTimeTicks()};
        // The count builds the expected list: one copy of the starter, or none for a list that can
        // be read but holds nothing. Comparing the claim time too needs the server clock to stand
        // still since the line above.
        EXPECT_EQ(Store().GetAllPurchasedItems(), std::vector(starters, starter)) << text;
    }
    EXPECT_EQ(log_.Errors().size(), 1);
}

TEST_F(StealSaveManagerTest, CountersStayWithinTheirRanges) {
    EXPECT_EQ(Store().GetBalance(), 500);
    Store().SpendBalance(700);
    Store().GainBalance(-3);
    // Spending 700 of 500 stops at 0, since otherwise this would be -203. A negative gain is not
    // stopped there and leaves -3.
    EXPECT_EQ(Store().GetBalance(), -3);
    // Subtracting this from -3 directly would overflow a 64-bit integer, yet the result must be 0.
    Store().SpendBalance(INT64_MAX);
    EXPECT_EQ(Store().GetBalance(), 0);
    Store().GainBalance(INT64_MAX);
    Store().GainBalance(1);
    EXPECT_EQ(PrefsManager::GetString("Steal_Plunderpop_Balance"), "9223372036854775807");

    // A stored 255 wraps round to 0 when incremented. Both 256 and -1 count as 0 and become 1; a
    // plain cast to a byte would turn -1 into 255 and give 0 instead.
    for (const auto& [stored, afterRebirth] : {std::pair{255, 0}, {256, 1}, {-1, 1}, {7, 8}}) {
        PrefsManager::SetInt("Steal_Plunderpop_RebirthCount", stored);
        Store().IncrementRebirthCount();
        EXPECT_EQ(Store().GetRebirthCount(), afterRebirth);
    }
}

TEST_F(StealSaveManagerTest, ASlotKeepsItsStateOnlyWhileItKeepsItsItem) {
    Store().AddItem("Cat", 3, 10);
    Store().MarkStolen(3);
    Store().AddItem("Cat", 3, 20);
    // Adding the same item again keeps the first claim time of 10 and the stolen mark; the
    // different item below starts with neither.
    EXPECT_THAT(*Store().GetPurchasedItem(3), FieldsAre("Cat", 3, 10, true));
    Store().AddItem("Dog", 3, 30);
    Store().UpdateLastCoinsClaim(3, 35);
    EXPECT_THAT(*Store().GetPurchasedItem(3), FieldsAre("Dog", 3, 35, false));

    Store().AddLuckyBlock("Block", 3, 40);
    Store().AddLuckyBlock("Block", 3, 50);
    // Slot 0 is empty, so marking it must not create or touch anything, and the block in slot 3
    // survives the removal of stolen memes.
    Store().MarkStolen(0);
    Store().RemoveStolenMemes();
    RestartApplication();
    EXPECT_THAT(Store().GetAllPurchasedItems(), ElementsAre(FieldsAre("Block", 3, 0, false)));
    EXPECT_THAT(Store().GetPurchasedLuckyBlocksData(), ElementsAre(FieldsAre(3, 50)));

    Store().RemovePurchasedItem(3);
    EXPECT_THAT(Store().GetPurchasedLuckyBlocksData(), IsEmpty());
}

TEST_F(StealSaveManagerTest, ACloudBlockIsImportedWholeOrNotAtAll) {
    const QString block =
        R"({"AdditionalKey":"Plunderpop","Balance":9007199254740993,"Rebirth":2,"AdditionalSlotPurchased":true,)"
        R"("Items":[{"ItemKey":"Cat","SlotId":1,"LastCoinsClaimTicks":5,"IsStolen":true}],)"
        R"("PurchasedLuckyBlocks":[{"SlotId":4,"StartOpenTime":6},{"SlotId":4,"StartOpenTime":7}]})";
    Store().ImportCloudData(block);
    // Two of these carry a readable balance of 1 next to a bad value, so a partial import would
    // show in the export below.
    for (const char* bad : {"", "null", "{", R"({"Balance":1,"Rebirth":300})",
                            R"({"Balance":1,"Items":[{"LastCoinsClaimTicks":3155378976000000000}]})"}) {
        Store().ImportCloudData(bad);
    }
    EXPECT_EQ(log_.Warnings().size(), 4);
    RestartApplication();
    EXPECT_EQ(Store().ExportCloudData().toStdString(), block.toStdString());
}

}  // namespace
}  // namespace zovu::client
