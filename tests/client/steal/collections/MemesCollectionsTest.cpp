/*
 * Follows the record of collected memes from the stored preferences to the album window and to the
 * income bonus in the simulation. The tests write the JSON record before a match starts, add memes
 * by buying them or through the collection manager, and then read the result.
 */
#include "client/steal/collections/PlunderpopsCollectionManager.h"
#include "platform/engine/storage/Json.h"
#include "platform/engine/storage/Preferences.h"
#include "simulation/schema/steal/StealPlayerComponents.h"
#include "tests/client/steal/StealWorldTest.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

constexpr const char* kKey = "Steal_MossgrinMemesCollections";
constexpr int kMemeCount = 34;

class MemesCollectionsTest : public StealWorldTest {
protected:
    static PlunderpopsCollectionManager& Collection() { return PlunderpopsCollectionManager::Instance(); }

    /// The catalogue numbers its memes from 1.
    static void SaveFirstMemes(int count, std::vector<std::uint8_t> ids = {}) {
        // Numbers 1 to count are appended after the ids passed in, so extra ids come first in the
        // record.
        for (int id = 1; id <= count; ++id) ids.push_back(static_cast<std::uint8_t>(id));
        App().Get<Preferences>().SetString(kKey, ToJson(MemesCollectionsSavedData{ids}));
    }

    // Reads the multiplier that the running match uses, not the saved record, which may already be
    // further ahead.
    Fixed64 IncomeBonus() {
        return Frame().Get<StealPlayerProgressionComponent>(Player().Entity()).MemesCollectionsMultiplier;
    }
};

TEST_F(MemesCollectionsTest, TheLastMemeRaisesTheIncomeFromTheNextMatchOn) {
    const std::uint8_t retiredMeme = 77;
    // The record now holds 34 entries, 77 and 1 to 33, as many as a full collection. A bonus of 0
    // shows that the unknown id does not count.
    SaveFirstMemes(kMemeCount - 1, {retiredMeme});
    PlaySteal();
    EXPECT_EQ(IncomeBonus(), 0);

    Store().SetBalance(1'000'000'000);
    Face(OfferMeme("NonnaGalattica"));
    Interact();
    ASSERT_TRUE(AdvanceUntil([] { return Collection().IsMemeWasOnBase(kMemeCount); }));
    Step(5);
    EXPECT_EQ(IncomeBonus(), 0);

    ComeBackAfter(1);
    EXPECT_EQ(IncomeBonus(), 1);
}

TEST_F(MemesCollectionsTest, ABrokenRecordStartsEmptyAndLaterLosesNothing) {
    auto& preferences = App().Get<Preferences>();
    preferences.SetString(kKey, "{broken");
    PlaySteal();
    EXPECT_TRUE(log_.Contains("Failed to load memes collections"));

    // The second 7 must not be recorded twice.
    for (const int id : {1, 7, 3, 7}) Collection().AddItem(static_cast<std::uint8_t>(id));
    // Damages the stored text during the match. The next AddItem has to write the whole list from
    // memory, giving 1, 7, 3, 9.
    preferences.SetString(kKey, "[");
    Collection().AddItem(9);
    EXPECT_EQ(preferences.GetString(kKey), R"({"UnlockedMemesIds":[1,7,3,9]})");
}

TEST_F(MemesCollectionsTest, TheAlbumNamesOnlyOwnedMemesAndFollowsTheRecord) {
    SaveFirstMemes(2);
    PlaySteal();
    PressKey(Qt::Key_V);
    Advance(0.5);
    EXPECT_EQ(TextOf("progressBar"), "2 / 34");
    // Album cells count from 0, so meme1 shows id 2 and meme2 shows id 3.
    EXPECT_EQ(TextOf("meme1"), "Pollito Calzino");
    EXPECT_EQ(TextOf("meme2"), "???");
    EXPECT_THAT(TextOf("rewardText").toStdString(), testing::HasSubstr("+1x"));

    Collection().AddItem(3);
    EXPECT_EQ(TextOf("progressBar"), "3 / 34");
    EXPECT_EQ(TextOf("meme2"), "Snailoni Donutoni");

    Tap("MemesCollectionsWindowView/closeButton");
    EXPECT_FALSE(IsShown("MemesCollectionsWindowView"));
}

}  // namespace
}  // namespace zovu::client
