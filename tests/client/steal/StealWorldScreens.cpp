/*
 * Sets up scenes of the steal world and takes their pictures: the path, the player's base, lucky
 * blocks, lasers, tight corners and a theft. Each test fills the store first, then joins, adds
 * rivals where needed and places the player, since the base is built from the store on joining.
 * The poses are mostly given relative to a base or an item, so they hold wherever the match puts
 * that base.
 */
#include "client/shell/save/CurrencyManager.h"
#include "client/skins/PartList.h"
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
    // The nickname and the skins are set before a test joins, so the character enters the match
    // with them.
    void SetUp() override {
        nickname_ = "Pip";
        for (const char* skin : {"Hat_Propeller_001", "Outerwear_Hoodie_001", "Pants_Jeans_001"})
            PartList().ApplySkin(skin);
    }

    /// So many memes of the catalogue, from this id on.
    Slots Memes(int firstId, int count) {
        Slots memes;
        // Ids go up in threes and wrap around within 1 to 34: Memes(5, 9) takes 6, 9, 12 and so on
        // up to 30. As 3 and 34 have no common factor, up to 34 slots get different memes.
        for (int slot = 0; slot < count; ++slot)
            memes[slot] =
                PlunderpopDataHelper::GetItem(Frame(), static_cast<uint8_t>((firstId + slot * 3) % 34 + 1))->Key;
        return memes;
    }

    void FillPath(std::initializer_list<const char*> keys, float firstZ) {
        // The memes stand 6 apart towards lower Z: six keys from 3 on end up at 3, -3, -9, -15,
        // -21 and -27.
        for (float z = firstZ; const char* key : keys) {
            const EntityHandle meme =
                StealSlotItemHelper::SpawnItem(Frame(), *PlunderpopDataHelper::GetItem(Frame(), key));
            StealSlotItemHelper::SetStartPoint(Frame(), meme);
            StealSlotItemHelper::SetWalkingState(Frame(), meme);
            // Set last, after the start point, and for Z alone, so that X and Y stay as the
            // helpers left them.
            Frame().Get<EntityTransform>(meme).Position.Z = ToFixed(z);
            z -= 6;
        }
    }

    // The pictures assert nothing themselves, so an error in the log is what fails a scene here.
    void TearDown() override { EXPECT_THAT(log_.Errors(), testing::IsEmpty()); }
};

TEST_F(StealWorldScreens, Path) {
    Store().SetBalance(750'000);
    Store().SetRebirthCount(1);
    CurrencyManager::Instance().SetCoins(1240);
    CurrencyManager::Instance().SetGems(85);
    PlaySteal();
    for (int rival = 0; const char* name : {"Mia", "Captain Crumb", "Zed", "Noodle", "Kira"}) {
        // Rivals 1 and 4 get two rebirths and the others none, so both kinds of base are in the
        // picture.
        const auto rebirths = static_cast<uint8_t>(rival % 3 == 1 ? 2 : 0);
        const Rival& added = AddRival(
            Memes(rival * 5, 9), {.PlayerName = name, .RebirthCount = rebirths, .Steal_IsFirstGame = rival % 2 == 0});
        // Rivals alternate between the two sides of the path, each 7 further along: Z runs 2, -5,
        // -12, -19, -26.
        Put(added.Slot, {rival % 2 == 0 ? -6.0f : 6.5f, 0.1f, 2.0f - 7.0f * static_cast<float>(rival)});
        ++rival;
    }
    FillPath({"LeoneGirasole", "UnicornettoArcobaleno", "PinguinoToastino", "DragonzoPeperonzo", "PolpettoSpaghetto",
              kChick},
             3);
    Teleport({3.4f, 0.1f, 8.5f}, 222);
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
    // The two hours pass between the save and the return, so the base is pictured with what
    // gathered meanwhile.
    ComeBackAfter(2 * 3600);
    StandIn(kMe, {0, 0.1f, -8});
    Advance(1);
    Screenshot("steal-home");

    // The same base from further out, at 16 along its own Z axis.
    StandIn(kMe, {0, 0.1f, 16});
    Screenshot("steal-door");
}

TEST_F(StealWorldScreens, LuckyBlock) {
    Save({{0, "LuckyBlockRuby"}, {4, "LuckyBlockCosmic"}});
    // Added after Save, which empties the store. Its time is tick 1, far in the past, and it is
    // the block opened below.
    Store().AddLuckyBlock(kGoldBlock, 2, 1);
    PlaySteal();
    Face(ItemIn(kMe, 2));
    Screenshot("steal-lucky-block");

    Interact();
    Advance(1.7);
    Screenshot("steal-lucky-block-opened");
}

TEST_F(StealWorldScreens, Lasers) {
    PlaySteal();
    // The point and the angle are relative to the rival's base, so the player stands before a base
    // that is not their own.
    StandIn(AddRival(Memes(4, 10), {.PlayerName = "Mia"}).Slot, {-1, 0.1f, 3.6f}, 185);
    Screenshot("steal-lasers");
}

// Backed into the corners of the base and against the lock, the camera keeps out of the walls and of the head.
TEST_F(StealWorldScreens, Corners) {
    Save({{0, kTortoise}, {1, "PinguinoToastino"}, {6, kGoldBlock}});
    PlaySteal();
    StandIn(kMe, {-3.6f, 0.1f, -14.6f}, 45);
    Screenshot("steal-corner");
    StandIn(kMe, {0, 0.1f, -11.2f}, 0);
    Screenshot("steal-lock-behind");
}

TEST_F(StealWorldScreens, Theft) {
    PlaySteal();
    const Rival& victim =
        AddRival(Memes(11, 14), {.PlayerName = "Captain Crumb", .RebirthCount = 3, .Steal_IsFirstGame = true});
    // Unlike StandIn, Put takes world coordinates. It moves the victim away from the base that is
    // about to be robbed.
    Put(victim.Slot, {0, 0.1f, -40});
    Face(ItemIn(victim.Slot, 3));
    Screenshot("steal-theft");

    Interact();
    // Still measured from the victim's base, now outside it, with the meme taken a moment before.
    StandIn(victim.Slot, {0, 0.1f, 6}, 20);
    Screenshot("steal-getaway");
}

}  // namespace
}  // namespace zovu::client
