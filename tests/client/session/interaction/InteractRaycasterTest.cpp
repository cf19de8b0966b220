/*
 * Plays a match in a yard that holds the interaction prefab and checks which lever the on-screen
 * button offers and when using it counts. The fixture writes the prefab and the yard before play
 * starts, because the match is built from them. Tests then place levers, let frames pass, and act
 * through taps, keys or a held finger. Results are read back from the button's visibility and
 * title and from each lever's own use count.
 */
#include <gmock/gmock.h>

#include "client/session/interaction/Interactable.h"
#include "platform/engine/scene/collision/Collider.h"
#include "platform/engine/scene/content/Prefab.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "tests/client/support/MatchTest.h"

namespace zovu::client {

namespace {

using namespace engine;
using namespace simulation;

struct Lever : Interactable {
    Term Title() const override { return Term::Literal(Object().Name()); }
    bool IsInteractable() const override { return IsUsable; }
    float InteractionDuration() const override { return Seconds; }
    void Interact() override { ++Uses; }

    bool IsUsable = true;
    float Seconds = 0;
    int Uses = 0;
};

class InteractRaycasterTest : public MatchTest {
protected:
    InteractRaycasterTest() {
        WriteContent("prefabs/Levers.json",
                     R"({"Prefab": "modes/Soccer", "Children": [{"Prefab": "match/Interaction"}]})");
        WriteYard({}, {}, "Levers");
        Play(kYard);
    }

    Lever& AddLever(const QString& name, const QVector3D& position) {
        SceneObject& object = SceneObject::Create(name);
        object.SetPosition(position);
        object.Add<Collider>(Collider::Settings{.Layer = Layer::Interactable});
        Lever& lever = object.Add<Lever>();
        // Two frames pass before the caller looks at the button or presses it.
        Step(2);
        return lever;
    }
};

TEST_F(InteractRaycasterTest, OffersWhatIsInReachAndNearestToTheMiddleOfTheScreen) {
    AddLever("Far", {0, 1, 9});
    AddLever("Aside", {4.5f, 1, -2});
    EXPECT_FALSE(IsShown("interactButton"));

    // Middle lies deeper along z than Near, 4 against 1, but only 0.5 to the side instead of 2,
    // and it is the one offered.
    AddLever("Near", {2, 1, 1});
    Lever& middle = AddLever("Middle", {0.5f, 1, 4});
    EXPECT_EQ(TextOf("interactButton/title"), "Middle");
    Tap("interactButton");
    PressKey(Qt::Key_E);
    // The tap counts one use and the E key another, which makes 2.
    EXPECT_EQ(middle.Uses, 2);

    // Level 3 comes first so that level 2 has to bring the hidden button back.
    for (const int stunLevel : {3, 2}) {
        Frame().Raise(EventStunDataChanged{.entity = Player().Entity(), .StunLevel = stunLevel});
        Step(2);
        EXPECT_EQ(IsShown("interactButton"), stunLevel < 3);
    }

    // After Escape the E key no longer reaches the lever, so the count stays at 2.
    PressKey(Qt::Key_Escape);
    PressKey(Qt::Key_E);
    EXPECT_EQ(middle.Uses, 2);

    middle.IsUsable = false;
    Step();
    EXPECT_FALSE(IsShown("interactButton"));
}

TEST_F(InteractRaycasterTest, AHoldCompletesOnceAndOnlyOnOneTarget) {
    Lever& lever = AddLever("Lever", {1, 1, 3});
    lever.Seconds = 0.5f;
    const auto hold = [this](
                          double seconds, const std::function<void()>& meanwhile = [] {}) {
        PressFinger(0, CenterOf("interactButton"));
        meanwhile();
        Advance(seconds);
        LiftFinger(0);
    };

    hold(0.4);
    EXPECT_EQ(lever.Uses, 0);
    // The finger stays down for three times the 0.5 seconds needed, yet the hold counts once.
    hold(1.5);
    EXPECT_EQ(lever.Uses, 1);

    Lever* better = nullptr;
    // The better lever appears while the finger is already down. The full second would be enough
    // for the first lever, but its count stays at 1. The new one needs no hold at all, and lifting
    // the finger still must not use it.
    hold(1, [&] { better = &AddLever("Better", {0, 1, 2}); });
    EXPECT_EQ(lever.Uses, 1);
    EXPECT_EQ(better->Uses, 0) << "letting go of a hold is no click";
}

}  // namespace
}  // namespace zovu::client
