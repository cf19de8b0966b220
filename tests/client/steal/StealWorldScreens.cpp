#include "client/views/SimMath.h"
#include "simulation/schema/steal/PlunderpopSpawnConfig.h"
#include "simulation/steal/items/StealSlotItemHelper.h"
#include "tests/client/steal/StealWorldTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using namespace simulation;

class StealWorldScreens : public StealWorldTest {
protected:
    /// So many memes of the catalogue, from this id on.
    Slots Memes(int firstId, int count) {
        Slots memes;
        for (int slot = 0; slot < count; ++slot)
            memes[slot] =
                PlunderpopDataHelper::GetItem(Frame(), static_cast<uint8_t>((firstId + slot * 3) % 34 + 1))->Key;
        return memes;
    }

    void FillPath(std::initializer_list<const char*> keys, float firstZ) {
        for (float z = firstZ; const char* key : keys) {
            const EntityHandle meme =
                StealSlotItemHelper::SpawnItem(Frame(), *PlunderpopDataHelper::GetItem(Frame(), key));
            StealSlotItemHelper::SetStartPoint(Frame(), meme);
            StealSlotItemHelper::SetWalkingState(Frame(), meme);
            Frame().Get<EntityTransform>(meme).Position.Z = ToFixed(z);
            z -= 6;
        }
    }

    void TearDown() override { EXPECT_THAT(log_.Errors(), testing::IsEmpty()); }
};

TEST_F(StealWorldScreens, Path) {
    Store().SetBalance(750'000);
    PlaySteal();
    for (int rival = 0; const char* name : {"Mia", "Captain Crumb", "Zed", "Noodle", "Kira"}) {
        const auto rebirths = static_cast<uint8_t>(rival % 3 == 1 ? 2 : 0);
        const Rival& added = AddRival(
            Memes(rival * 5, 9), {.PlayerName = name, .RebirthCount = rebirths, .Steal_IsFirstGame = rival % 2 == 0});
        Put(added.Slot, {rival % 2 == 0 ? -6.0f : 6.5f, 0.1f, 2.0f - 7.0f * static_cast<float>(rival)});
        ++rival;
    }
    FillPath({"LeoneGirasole", "UnicornettoArcobaleno", "PinguinoToastino", "DragonzoPeperonzo", "PolpettoSpaghetto",
              kChick},
             3);
    Teleport({2.4f, 0.1f, 11.5f}, 196);
    Advance(0.8);
    Screenshot("steal-path");
}

TEST_F(StealWorldScreens, Home) {
    Save({{0, kTortoise},
          {1, "PinguinoToastino"},
          {2, "RiccioFragolino"},
          {3, "WalrussoWafflini"},
          {4, "RhinoConoGelato"},
          {5, "YetinoFrigorino"},
          {6, kGoldBlock},
          {7, "GattoSaturnato"},
          {8, "KrakenoCapitano"}});
    ComeBackAfter(2 * 3600);
    StandIn(kMe, {0, 0.1f, -4});
    Advance(1);
    Screenshot("steal-home");

    StandIn(kMe, {0, 0.1f, 13});
    Screenshot("steal-door");
}

TEST_F(StealWorldScreens, Theft) {
    PlaySteal();
    const Rival& victim =
        AddRival(Memes(11, 14), {.PlayerName = "Captain Crumb", .RebirthCount = 3, .Steal_IsFirstGame = true});
    Face(ItemIn(victim.Slot, 3));
    Screenshot("steal-theft");

    Interact();
    StandIn(victim.Slot, {0, 0.1f, 6}, 20);
    Screenshot("steal-getaway");
}

}  // namespace
}  // namespace zovu::client
