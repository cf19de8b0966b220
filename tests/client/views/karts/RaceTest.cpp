/*
 * Lets a scripted driver race the local player's kart through the keyboard. On each pass
 * DriverScript chooses an input, KeysFor turns it into a set of keys, and only the keys that
 * differ from the last set are pressed or released. DriveTo is the same loop with a distance as
 * its goal.
 */
#include "tests/client/views/karts/RaceTest.h"

#include <set>

#include "simulation/headless/DriverScript.h"

namespace zovu::client {

using namespace simulation;

namespace {

// W or S is in every set, and W also stands for a stick at zero. Sideways the stick must pass
// 0.15: with Y at 1, an X of 0.1 gives W alone and an X of -0.3 gives W and A.
std::set<Qt::Key> KeysFor(const Input& input) {
    constexpr Fixed64 kSlack = 0.15_fx;
    const FixedVector2 stick = MovementDirectionHelper::UnpackDirectionFromByte(input.Direction);
    std::set keys{stick.Y < 0 ? Qt::Key_S : Qt::Key_W};
    if (Abs(stick.X) > kSlack) keys.insert(stick.X < 0 ? Qt::Key_A : Qt::Key_D);
    if (input.Sprint.IsDown) keys.insert(Qt::Key_Shift);
    return keys;
}

}  // namespace

bool RaceTest::DriveUntil(const std::function<bool()>& condition, double maxSeconds) {
    // The fixed seed gives the driver the same random numbers in each run.
    DriverScript driver(Player().PlayerRef(), SimRandom::FromSeed(1));
    std::set<Qt::Key> held;
    const auto hold = [&](const std::set<Qt::Key>& keys) {
        for (const Qt::Key key : held) {
            if (!keys.contains(key)) ReleaseKey(key);
        }
        for (const Qt::Key key : keys) {
            if (!held.contains(key)) HoldKey(key);
        }
        held = keys;
    };

    const bool isDone = AdvanceUntil(
        [&] {
            PlayerHands hands;
            driver.Play(Frame(), Player().Entity(), hands);
            hold(KeysFor(Input::Unpack(hands.TakeTick().Input)));
            return condition();
        },
        maxSeconds);
    // Releases what is still down, after success and after a timeout alike, so no key leaks into
    // the rest of the test.
    hold({});
    return isDone;
}

bool RaceTest::DriveTo(float z) {
    return DriveUntil([&] { return Player().Object().Position().z() > z; });
}

}  // namespace zovu::client
