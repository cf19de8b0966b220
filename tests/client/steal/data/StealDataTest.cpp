/*
 * Checks that the client's data covers the simulation's catalogue, and that Steal configs can be
 * had while a match on a fitting map runs. The first test walks the catalogue in a live match, and
 * the second leaves that match for a map without the configs.
 */
#include "client/session/ConnectionManager.h"
#include "client/steal/data/RarityConfigSO.h"
#include "client/steal/data/StealConfigHolder.h"
#include "client/steal/data/StealDataSO.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/render/components/ModelRenderer.h"
#include "simulation/schema/steal/PlunderpopSpawnConfig.h"
#include "tests/client/steal/StealWorldTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using namespace testing;

using StealDataTest = StealWorldTest;

TEST_F(StealDataTest, EveryItemOfTheCatalogueCanBeShown) {
    PlaySteal();
    for (const simulation::Plunderpop& entry : StealConfigHolder::GetPlunderpopSpawnConfig()->Memes) {
        SCOPED_TRACE(entry.Key);
        const StealData* data = StealDataSO::Instance().GetPlunderpop(entry.Key);
        // Stops the test here, because the lines below dereference the data.
        ASSERT_TRUE(data);
        EXPECT_TRUE(ModelRenderer(data->Model).GetModel());
        EXPECT_TRUE(RarityConfigSO::Instance().GetRarityData(entry.Rarity));
        // Lucky blocks share the catalogue, but a voice clip is demanded of memes alone.
        if (entry.ItemType == simulation::StealSlotItemType::Meme)
            EXPECT_TRUE(AudioMixer::Instance().Clip(data->Voice));
    }
    EXPECT_THAT(log_.Errors(), IsEmpty());
}

TEST_F(StealDataTest, ConfigsAreOnlyFoundInARunningGameWhoseMapHasThem) {
    PlaySteal();
    EXPECT_TRUE(StealConfigHolder::GetStealServerConfig());
    ConnectionManager::Disconnect();
    Step();
    EXPECT_FALSE(StealConfigHolder::GetStealServerConfig());

    Play("Football");
    EXPECT_FALSE(StealConfigHolder::GetStealRebirthConfig());
    // Exactly one error is allowed: the missing config on the football map.
    EXPECT_THAT(log_.Errors(), ElementsAre(HasSubstr("StealRebirthConfig not found")));
}

}  // namespace
}  // namespace zovu::client
