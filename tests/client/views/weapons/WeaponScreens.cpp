/*
 * Stages each weapon's effects and takes named pictures of them, with no expectations of its own.
 * The tests share the armoury fixture: they arm both players, place the rival where the camera has
 * it in view, trigger the effect and take the picture at a chosen moment.
 */
#include "client/steal/save/StealSaveManager.h"
#include "platform/engine/core/Time.h"
#include "tests/client/views/weapons/ArmouryTest.h"

namespace zovu::client {
namespace {

using namespace engine;

class WeaponScreens : public ArmouryTest {
protected:
    /// Holds the animations and the particles, which would be over before the picture is taken.
    void FreezeFrame(const QString& name) {
        Time::SetScale(0);
        Screenshot(name);
        // Time has to run again, or later Advance calls in the same test would start from a frozen
        // clock.
        Time::SetScale(1);
    }
};

TEST_F(WeaponScreens, Bat) {
    PlayArmed({"Bat"}, {0.9f, 0, 1.3f});
    PressFinger(0, CenterOf("attackButton"));
    Advance(1);
    Screenshot("weapon-bat-charge");
    LiftFinger(0);
    Advance(0.15);
    FreezeFrame("weapon-bat-hit");
}

TEST_F(WeaponScreens, RopeAndMedusa) {
    PlayArmed({"Rope", "Medusa"}, {2.4f, 0, 2});
    TapAt(OnScreen(rival_->Object().Position() + kUp));
    Screenshot("weapon-rope");
    Advance(2.5);
    Draw(2);
    Attack();
    Advance(0.2);
    FreezeFrame("weapon-medusa");
}

TEST_F(WeaponScreens, Bees) {
    PlayArmed({"Bees"}, {2, 0, 1});
    Attack();
    Screenshot("weapon-bees");
    RivalAttacks();
    Screenshot("weapon-bees-victim");
}

TEST_F(WeaponScreens, TrapsAndBoosts) {
    PlayArmed({"Mantrap", "Mantrap", "RunBoost", "GravityBoost", "Invisibility", "Bat"}, {2, 0, 2});
    RivalAttacks();
    Screenshot("weapon-trap");
    Teleport({2, 0, 0.8f}, 70);
    // Draw takes slot numbers from one in the order of the list above: 4 is GravityBoost, 3
    // RunBoost and 5 Invisibility.
    Draw(4);
    Screenshot("weapon-trap-shut");
    Advance(5);
    Screenshot("weapon-gravity-boost");
    Draw(3);
    // The key stays down during the picture, so that the character is caught moving.
    HoldKey(Qt::Key_D);
    Screenshot("weapon-run-boost");
    ReleaseKey(Qt::Key_D);
    Draw(5);
    Screenshot("weapon-cloak");
    Attack();
    Screenshot("weapon-invisible");
}

TEST_F(WeaponScreens, Pedestals) {
    // The pedestals belong to this map, so it is played directly instead of through PlayArmed.
    PlayOnline("Plunderpop");
    StealSaveManager::Instance().SetBalance(5'000);
    Teleport({14, 0, -11}, 100);
    Advance(0.5);
    Screenshot("weapon-pedestal");
    Teleport({8, 0, 33}, 15);
    Advance(0.5);
    Screenshot("weapon-pedestal-locked");
}

}  // namespace
}  // namespace zovu::client
