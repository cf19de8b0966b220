/*
 * Checks the shipped map and configs against each other, so that a change to the assets can't
 * quietly break the mode. One test casts lines across the area where bought items walk, and the
 * other looks up every catalogue key that the lucky blocks and the rebirth ladder mention. Both
 * read the assets through a running StealMatch, just as the mode does.
 */
#include "platform/lockstep/physics/mover/CharacterMover.h"
#include "simulation/schema/steal/StealLuckyBlockConfig.h"
#include "simulation/schema/steal/StealRebirthConfig.h"
#include "simulation/steal/StealMode.h"
#include "tests/simulation/steal/StealMatch.h"

namespace zovu::simulation {
namespace {

using namespace testing;

TEST(PlunderpopMapTest, EveryStraightWayToADeliveryTriggerIsClear) {
    StealMatch match;
    // Loading the map and starting the mode must not log anything.
    EXPECT_THAT(match.Log, IsEmpty());
    const StealSettings& settings = InitDataOf(match.Frame()).StealSettings;
    std::vector<FixedVector3> corners{settings.SpawnPoint, settings.EndPoint};
    for (const auto [entity, base] : match.Frame().Each<StealBaseComponent>())
        corners.push_back(match.PositionOf(base.TriggerRef));

    // An item that is bought again turns wherever it is, so the whole area between these places must be free.
    const CharacterMoverConfig& walker = match.Frame().Get<CharacterMover>(match.Offer()).Settings(match.Frame());
    // 0.0625 is a sixteenth, which a binary fraction holds exactly, so the loop ends on 1 itself
    // and covers 17 points of the path.
    for (Fixed64 along = 0; along <= 1; along += 0.0625_fx) {
        for (const FixedVector3& turn : corners) {
            // The start lies nine tenths of the way from the path to a corner. Dropping the height
            // and adding Up casts each line one unit above zero, whatever height the corners have.
            const FixedVector3 from =
                Lerp(Lerp(settings.SpawnPoint, settings.EndPoint, along), turn, 0.9_fx).Horizontal() +
                FixedVector3::Up();
            for (const FixedVector3& to : corners) {
                // Only the layers that the walker itself collides with can block its way.
                EXPECT_FALSE(Linecast(match.Frame(), from, to.Horizontal() + FixedVector3::Up(), {walker.Layers}));
            }
        }
    }
}

TEST(PlunderpopMapTest, TheCatalogueHasAllThatTheOtherConfigsName) {
    StealMatch match;
    const SimFrame& frame = match.Frame();
    const auto& catalogue = *FindStealConfig(frame, &StealSettings::PlunderpopSpawnConfig);
    for (const Plunderpop& entry : catalogue.Memes) {
        // Addresses are compared, so two entries that share an Id or a Key fail here: a lookup can
        // return only one of them.
        EXPECT_EQ(catalogue.GetMemeById(entry.Id), &entry) << entry.Key;
        EXPECT_EQ(catalogue.GetMeme(entry.Key), &entry) << entry.Key;
        const StealLuckyBlockData* block = StealLuckyBlockDataHelper::GetLuckyBlock(frame, entry.Id);
        // Holds both ways: each lucky block entry needs its data, and no other entry may have any.
        ASSERT_EQ(block != nullptr, entry.ItemType == StealSlotItemType::LuckyBlock) << entry.Key;
        if (!block) continue;
        for (const LuckyBlockItem& content : block->LuckyBlockItems)
            EXPECT_TRUE(catalogue.GetMeme(content.Id)) << content.Id;
    }
    const auto& ladder = *FindStealConfig(frame, &StealSettings::StealRebirthConfig);
    for (const RebirthLevelData& level : ladder.RebirthLevels) {
        for (const std::string& key : level.requirements.memeRequirements) EXPECT_TRUE(catalogue.GetMeme(key)) << key;
    }

    // The top of the ladder and the bought slot fill a base exactly.
    match.Join(kAnn, {.RebirthCount = static_cast<uint8_t>(ladder.RebirthLevels.size() - 1),
                      .IsPurchasedAdditionalSlot = true});
    EXPECT_EQ(match.Base(kAnn).SlotCount, frame.Resolve(match.Base(kAnn).Slots).Count());
}

}  // namespace
}  // namespace zovu::simulation
