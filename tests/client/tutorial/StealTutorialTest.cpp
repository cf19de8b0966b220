/*
 * Plays the Steal tutorial from the first steps in the player's own base to the first rebirth.
 * Progress lives in two preferences, the saved step and the completed flag, which the map reads
 * when a match starts; a test therefore writes them first and calls `Begin` after, and can do so
 * repeatedly to jump between steps. Helpers follow the arrow until the hint changes, while the
 * store and the offered memes are set directly to bring about what a step waits for.
 */
#include <QLineF>
#include <QQuickItem>

#include "client/session/camera/CameraRotation.h"
#include "client/session/input/UI_Controls.h"
#include "client/shell/save/PrefsManager.h"
#include "client/steal/bases/StealBase.h"
#include "client/steal/rebirth/RebirthButton.h"
#include "client/steal/rebirth/RebirthWindowView.h"
#include "client/tutorial/BaseTutorialDataHolder.h"
#include "client/tutorial/PathTargetArrow.h"
#include "client/tutorial/StealTutorialManager.h"
#include "client/tutorial/TutorialState.h"
#include "client/tutorial/UI_Tutorial.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/text/Localization.h"
#include "simulation/schema/steal/StealBaseComponents.h"
#include "tests/client/steal/StealWorldTest.h"
#include "tests/support/services/FakeAdNetwork.h"
#include "tests/support/services/FakeAnalytics.h"

namespace zovu::client {
namespace {

using namespace engine;
using services::FakeAdNetwork;

const QString kCompletedKey = TutorialState::CompletedKey("Steal");
const QString kStepKey = TutorialState::StepKey("Steal");

class StealTutorialTest : public StealWorldTest {
protected:
    // Only clears the completed flag, which would otherwise keep the tutorial away. The match is
    // left to `Begin`, so that a test can choose the saved step before it.
    void SetUp() override { PrefsManager::SetInt(kCompletedKey, 0); }

    static QString Hint() { return FindComponent<UI_Tutorial>()->Hint(); }
    static const PathTargetArrow* Arrow() { return FindComponent<PathTargetArrow>(Inactive::Skip); }
    static bool ShowsJumpAndSprint() {
        return UI_Controls::Instance()->IsJumpShown() && UI_Controls::Instance()->IsSprintShown();
    }

    // Reads the simulation's own timer, so it tells whether the base is locked whatever the screen
    // shows.
    bool IsLocked() { return Frame().Get<simulation::StealBaseComponent>(BaseOf(kMe)).Blocking.BlockTimer > 0; }

    void Begin() {
        // Starts a match on each call, so calling it again works like coming back later with the
        // preferences as they now are.
        PlaySteal();
        Advance(0.5);
    }

    /// Runs a few metres at a time the way that the arrow points, until the hint is another; with the key held, or
    /// tapped at the end of each leg for a jump.
    [[nodiscard]] bool FollowArrowWhile(const QString& hint, int legs = 20, Qt::Key held = Qt::Key_unknown,
                                        Qt::Key tapped = Qt::Key_unknown) {
        if (held != Qt::Key_unknown) HoldKey(held);
        // Also stops when the arrow goes away, as a step without one gives no direction. The
        // result then still depends on the hint, so losing the arrow alone does not count as
        // success.
        for (int leg = 0; leg < legs && Hint() == hint && Arrow(); ++leg) {
            const QVector3D way = (Arrow()->Object().Forward() * QVector3D(1, 0, 1)).normalized();
            // A leg that does not arrive is no failure: something may stand in the way, or the
            // step may end on the way there. Legs are 2 metres, or 1 when a key is tapped, so that
            // the jumps come closer together and one falls where it counts.
            static_cast<void>(WalkTo(Player().Object().Position() + way * (tapped == Qt::Key_unknown ? 2 : 1), 1.5));
            if (tapped != Qt::Key_unknown) {
                PressKey(tapped);
                // Lets the jump play out before the next leg turns the character.
                Advance(0.4);
            }
            Step(2);
        }
        if (held != Qt::Key_unknown) ReleaseKey(held);
        return Hint() != hint;
    }

    /// Out of the door to the path.
    void RunOutOfTheBase() {
        // The points are in the base's own space, so this works for whichever base the player was
        // given. The first lines the character up inside, and the second takes it straight out. A
        // failed `ASSERT` leaves only this helper, not the test that called it.
        const SceneObject& base = ViewOf(BaseOf(kMe));
        ASSERT_TRUE(WalkTo(base.ToWorld({0, 0, -2})));
        ASSERT_TRUE(WalkTo(base.ToWorld({0, 0, 7})));
        Step(2);
    }

    [[nodiscard]] bool LookAlongArrow() {
        // Forty swipes at most, so a camera that does not turn fails the test instead of hanging
        // it.
        for (int swipe = 0; swipe < 40 && Hint() == "Turn"; ++swipe) {
            const QVector3D way = Arrow()->Object().Forward();
            const QVector3D facing = Player().Object().Require<CameraRotation>().Object().Forward();
            const QPointF middle = CenterOf("lookArea");
            Drag(middle, middle + QPointF(QVector3D::crossProduct(facing, way).y() > 0 ? 30 : -30, 0));
            Step(2);
        }
        return Hint() != "Turn";
    }
};

TEST_F(StealTutorialTest, ANewPlayerGetsThroughByDoingWhatTheHintsSay) {
    Begin();
    ASSERT_EQ(Hint(), "Move");
    EXPECT_FALSE(ShowsJumpAndSprint());
    EXPECT_FALSE(IsLocked());
    ASSERT_TRUE(FollowArrowWhile("Move"));
    ASSERT_EQ(Hint(), "Turn");
    // Ten steps without touching the camera: the Turn step must wait for the player and not pass
    // by itself.
    Step(10);
    ASSERT_EQ(Hint(), "Turn");
    ASSERT_TRUE(LookAlongArrow());
    ASSERT_EQ(Hint(), "Jump");
    EXPECT_TRUE(UI_Controls::Instance()->IsJumpShown());
    EXPECT_FALSE(UI_Controls::Instance()->IsSprintShown());
    ASSERT_TRUE(FollowArrowWhile("Jump", 10, Qt::Key_unknown, Qt::Key_Space));
    ASSERT_EQ(Hint(), "Sprint");
    EXPECT_TRUE(ShowsJumpAndSprint());
    ASSERT_TRUE(FollowArrowWhile("Sprint", 20, Qt::Key_Shift));
    // Out on the path, where the memes walk by.
    EXPECT_LT(std::abs(Player().Object().Position().x()), 5);

    OfferMeme(kTortoise);
    // Accepts whatever follows "Wait", because it depends on where the meme stands: "Approach"
    // when it is away, or "Buy" at once when it is near.
    ASSERT_TRUE(AdvanceUntil([] { return Hint() != "Wait"; }, 2));
    EXPECT_TRUE(ShowsJumpAndSprint());
    // The meme may stand right in front of the player, who sees the button to buy it at once.
    if (Hint() == "Approach") ASSERT_TRUE(FollowArrowWhile("Approach"));
    ASSERT_EQ(Hint(), "Buy");
    Interact();
    ASSERT_TRUE(AdvanceUntil([] { return Hint() == "Lock"; }, 2)) << Hint().toStdString();

    // The way back to the base is longer than the earlier ones, so it gets 30 legs, up to 60
    // metres.
    ASSERT_TRUE(FollowArrowWhile("Lock", 30));
    EXPECT_TRUE(IsLocked());
    Advance(0.5);
    // Locking may bring up an offer and an ad, or neither. Both are cleared if they are there, the
    // window first, since they would cover the buttons tapped below.
    if (IsShown("StealBlockAdWindowView")) Tap("StealBlockAdWindowView/closeButton");
    if (FakeAdNetwork::Instance().Showing) FakeAdNetwork::Instance().Finish();
    Step(2);
    ASSERT_EQ(Hint(), "CheckRebirth");
    EXPECT_FALSE(IsShown("skipTutorialButton"));

    // The items come first and the cash later, to show that the items alone do not move the hint
    // on.
    Store().AddItem("PinguinoToastino", 3);
    Store().AddItem("RiccioFragolino", 4);
    Advance(0.5);
    EXPECT_EQ(Hint(), "CheckRebirth");
    Store().SetBalance(60'000);
    ASSERT_TRUE(AdvanceUntil([] { return Hint() == "RebirthButton"; }, 2)) << Hint().toStdString();
    EXPECT_TRUE(IsShown("RebirthButton/tutorialHighlight"));
    Tap(RebirthButton::kItemPath);
    Advance(0.5);
    ASSERT_EQ(Hint(), "RebirthWindow");
    // The highlight has to move with the step, from the button that was just tapped into the
    // window that it opened.
    EXPECT_FALSE(IsShown("RebirthButton/tutorialHighlight"));
    EXPECT_TRUE(IsShown("RebirthWindowView/tutorialHighlight"));
    Tap(RebirthWindowView::kRebirthButtonPath);
    ASSERT_TRUE(AdvanceUntil([] { return Hint().isEmpty(); }, 3)) << Hint().toStdString();

    EXPECT_EQ(PrefsManager::GetInt(kCompletedKey), 1);
    EXPECT_TRUE(ShowsJumpAndSprint());
    EXPECT_FALSE(Arrow());
    // The game reports other events too, so only those of the tutorial are kept, in the order they
    // came.
    std::vector<std::string> steps;
    std::ranges::copy_if(services::FakeAnalytics::Instance().Events, std::back_inserter(steps),
                         [](const std::string& name) { return name.starts_with("tutorial_"); });
    const std::vector<std::string> afterBuying{
        "tutorial_Steal_StealBuyAffordableMeme",        "tutorial_Steal_StealLockBase",
        "tutorial_Steal_StealCheckRebirthRequirements", "tutorial_Steal_StealOpenRebirthWindow",
        "tutorial_Steal_StealRebirthComplete",          "tutorial_completed_Steal"};
    // The iterator arithmetic below goes back by the length of `afterBuying`, six entries, and
    // would leave the vector if fewer had come. Only this tail and the very first event are
    // compared, which leaves the steps between them free.
    ASSERT_GE(steps.size(), afterBuying.size());
    EXPECT_THAT(std::vector(steps.end() - std::ssize(afterBuying), steps.end()),
                testing::ElementsAreArray(afterBuying));
    EXPECT_EQ(steps.front(), "tutorial_Steal_PlayerMove");
    // A second match with the flag now stored: the tutorial must stay away, and the controls must
    // be there from the start.
    Begin();
    EXPECT_EQ(Hint(), "");
    EXPECT_TRUE(ShowsJumpAndSprint());
}

// Each case overwrites the step that the last match may have saved, then starts a new match. A
// saved 0 means no progress and begins at "Move".
TEST_F(StealTutorialTest, ResumesAtTheSavedStepAndGivesTheButtonsBack) {
    struct Case {
        int saved;
        const char* hint;
    };
    // Whoever left in the middle of the rebirth comes back to its requirements.
    for (const auto [saved, hint] :
         {Case{130, "Lock"}, Case{150, "CheckRebirth"}, Case{0, "Move"}, Case{30, "Jump"}, Case{40, "Sprint"}}) {
        SCOPED_TRACE(saved);
        PrefsManager::SetInt(kStepKey, saved);
        Begin();
        EXPECT_EQ(Hint(), hint);
        EXPECT_EQ(ShowsJumpAndSprint(), saved >= 100);
    }
}

// The map's zones give the order, and each player's own base the places of the steps that happen around it.
TEST_F(StealTutorialTest, TheStepsAroundTheBaseTakePlaceAtThePlayersOwn) {
    struct Case {
        int saved;
        const char* hint;
        const char* text;
    };
    for (const auto [saved, hint, text] :
         {Case{10, "Move", "Tutorial.Steal.Move"}, Case{30, "Jump", "Tutorial.Steal.Jump"},
          Case{40, "Sprint", "Tutorial.Steal.Sprint"}, Case{130, "Lock", "Tutorial.Lock"}}) {
        SCOPED_TRACE(saved);
        PrefsManager::SetInt(kStepKey, saved);
        Begin();
        ASSERT_EQ(Hint(), hint);
        // In Steal's own words where it has them, since the course's name a log and a windmill.
        EXPECT_EQ(TextOf("tutorialHintText"), Localization::Instance().Translate(QString(text) + ".Keys"));
        const TutorialZone* zone = FindComponent<StealTutorialManager>()->Controller()->ActiveZone();
        ASSERT_TRUE(zone && Arrow());
        // Climbs from the zone to the base that holds it, which tells the player's own zone from
        // the same one in a neighbour's base.
        EXPECT_EQ(zone->Object().GetInParent<StealBase>(), ViewOf(BaseOf(kMe)).Get<StealBase>());
        EXPECT_EQ(zone->Type(), static_cast<TutorialType>(saved));
        const QVector3D way = zone->PathTarget()->Position() - Player().Object().Position();
        // Both directions are flat and of unit length, so the product is the cosine of the angle
        // between them; 0.99 allows about 8 degrees.
        EXPECT_GT(QVector3D::dotProduct(Arrow()->Object().Forward(), (way * QVector3D(1, 0, 1)).normalized()), 0.99);
    }
}

TEST_F(StealTutorialTest, ABaseGivesTheFirstOfItsZonesForAStepThatIsStillThere) {
    PrefsManager::SetInt(kStepKey, 130);
    Begin();
    auto* holder = ViewOf(BaseOf(kMe)).GetInChildren<BaseTutorialDataHolder>();
    ASSERT_TRUE(holder);
    TutorialZone* jump = holder->GetZoneOverrideFor(TutorialType::Jump);
    TutorialZone* sprint = holder->GetZoneOverrideFor(TutorialType::Sprint);
    // The two must differ, or the checks below could not tell which entry was chosen.
    ASSERT_TRUE(jump && sprint && jump != sprint);
    // Buying happens out on the path, so the base has no zone for it and answers with null.
    EXPECT_FALSE(holder->GetZoneOverrideFor(TutorialType::StealBuyAffordableMeme));

    // Three entries for one type: the null one is passed over, and of the two left the earlier
    // wins, although `sprint` was made for another step. The type in the entry decides, not the
    // zone's own.
    holder->SetOverrideZones({{TutorialType::Jump, nullptr}, {TutorialType::Jump, sprint}, {TutorialType::Jump, jump}});
    EXPECT_EQ(holder->GetZoneOverrideFor(TutorialType::Jump), sprint);
    holder->SetOverrideZones({{TutorialType::Jump, jump}, {TutorialType::Jump, sprint}});
    // The entry stays in the list after its zone is destroyed, so the lookup has to notice that
    // and go on to the next.
    jump->Object().Destroy();
    EXPECT_EQ(holder->GetZoneOverrideFor(TutorialType::Jump), sprint);
}

TEST_F(StealTutorialTest, LosingTheCashForTheMemeGoesBackToWaitingForOne) {
    PrefsManager::SetInt(kStepKey, 110);
    Begin();
    OfferMeme(kTortoise);
    ASSERT_TRUE(FollowArrowWhile("Approach"));
    ASSERT_EQ(Hint(), "Buy");
    // Too little for the meme that is on offer, which takes the ground from under "Buy" without
    // the player having moved.
    Store().SetBalance(10);
    Step(3);
    EXPECT_EQ(Hint(), "Wait");
    EXPECT_FALSE(Arrow());
    Store().SetBalance(500);
    // The meme may have walked on in the meantime, so either hint shows that the wait is over.
    EXPECT_TRUE(AdvanceUntil([] { return Hint() == "Buy" || Hint() == "Approach"; }, 2)) << Hint().toStdString();
}

TEST_F(StealTutorialTest, ASkipIsForGoodAndLeavesTheStepAlone) {
    Begin();
    RunOutOfTheBase();
    Tap("skipTutorialButton");
    Step(2);
    EXPECT_EQ(Hint(), "");
    EXPECT_TRUE(ShowsJumpAndSprint());
    EXPECT_EQ(PrefsManager::GetInt(kCompletedKey), 1);
    // Running out finished "Move" and left the tutorial at "Turn", stored as 20, between Move's 10
    // and Jump's 30. The skip sets the completed flag and must not touch this number.
    EXPECT_EQ(PrefsManager::GetInt(kStepKey), 20);

    Begin();
    EXPECT_EQ(Hint(), "");
    EXPECT_TRUE(ShowsJumpAndSprint());
    EXPECT_FALSE(Arrow());
}

// A step asks for nothing that it does not show: where to look, where to jump, and which button to hold.
TEST_F(StealTutorialTest, EachStepShowsWhereAndHowItIsDone) {
    Begin();
    EXPECT_FALSE(IsShown("tutorialTurnArrows"));
    ASSERT_TRUE(FollowArrowWhile("Move"));
    ASSERT_EQ(Hint(), "Turn");
    EXPECT_TRUE(IsShown("tutorialTurnArrows"));

    PrefsManager::SetInt(kStepKey, 30);
    Begin();
    ASSERT_EQ(Hint(), "Jump");
    EXPECT_FALSE(IsShown("tutorialTurnArrows"));
    const TutorialZone* zone = FindComponent<StealTutorialManager>()->Controller()->ActiveZone();
    ASSERT_TRUE(zone);
    // The mark is looked up inside the active zone, so one that belongs to another step would not
    // be found.
    const SceneObject* mark = zone->Object().Find("Mark");
    ASSERT_TRUE(mark) << "nothing on the ground shows where to jump";
    EXPECT_TRUE(mark->IsActiveInHierarchy());
    // The mark lies on the ground, so the point tested is a metre above it, about where a
    // character's body would be.
    EXPECT_TRUE(zone->Contains(mark->Position() + QVector3D(0, 1, 0)));
    EXPECT_THAT(TextOf("tutorialHintText").toStdString(), testing::HasSubstr("yellow line"));
    ASSERT_TRUE(FollowArrowWhile("Jump", 10, Qt::Key_unknown, Qt::Key_Space));
    // The same object as before, which has to be hidden once its step is done.
    EXPECT_FALSE(mark->IsActiveInHierarchy());

    PrefsManager::SetInt(kStepKey, 110);
    Begin();
    OfferMeme(kTortoise);
    ASSERT_TRUE(FollowArrowWhile("Approach"));
    ASSERT_EQ(Hint(), "Buy");
    Advance(0.5);
    ASSERT_TRUE(IsShown("tutorialHand"));
    const QQuickItem& button = Item("interactButton");
    // The dial sits 44 in from the button's left edge. With a width of 200 the centre is at 100,
    // and 100 - (100 - 44) gives 44.
    const QPointF dial = CenterOf("interactButton") - QPointF(button.width() / 2 - 44, 0);
    for (int sample = 0; sample < 6; ++sample) {
        Advance(0.5);
        EXPECT_LT(QLineF(CenterOf("tutorialHand"), dial).length(), 60) << "the hand rests on the button to hold";
    }
}

// `Hint` names the current step even when its line is hidden, so the test asks for the item on
// screen instead.
TEST_F(StealTutorialTest, TheLineAboutGatheringForARebirthMakesWayAfterAWhile) {
    PrefsManager::SetInt(kStepKey, 150);
    Begin();
    ASSERT_EQ(Hint(), "CheckRebirth");
    EXPECT_TRUE(IsShown("tutorialHint"));
    Advance(UI_Tutorial::kPatientHintSeconds + 0.5);
    EXPECT_FALSE(IsShown("tutorialHint"));

    Store().AddItem("PinguinoToastino", 3);
    Store().AddItem("RiccioFragolino", 4);
    // Meets the last requirement while the old line is hidden, so the next step has to bring the
    // line back by itself.
    Store().SetBalance(60'000);
    ASSERT_TRUE(AdvanceUntil([] { return Hint() == "RebirthButton"; }, 2)) << Hint().toStdString();
    EXPECT_TRUE(IsShown("tutorialHint"));
    // Waits just as long as before, to show that a step the player can act on at once keeps its
    // line.
    Advance(UI_Tutorial::kPatientHintSeconds + 0.5);
    EXPECT_TRUE(IsShown("tutorialHint")) << "only the wait makes way";
}

class StealTutorialScreens : public StealTutorialTest {};

TEST_F(StealTutorialScreens, TheSprintToThePath) {
    PrefsManager::SetInt(kStepKey, 40);
    Begin();
    Screenshot("tutorial-steal-sprint");
}

TEST_F(StealTutorialScreens, TheLookTheJumpAndTheBuy) {
    Begin();
    ASSERT_TRUE(FollowArrowWhile("Move"));
    Advance(0.6);
    Screenshot("tutorial-steal-turn");
    // Replaces the step that playing "Move" has just saved, so the next match opens at the jump.
    PrefsManager::SetInt(kStepKey, 30);
    Begin();
    StandIn(kMe, {0, 0.1f, 1}, 0);
    Screenshot("tutorial-steal-jump");
    PrefsManager::SetInt(kStepKey, 110);
    Begin();
    OfferMeme(kTortoise);
    ASSERT_TRUE(FollowArrowWhile("Approach"));
    // Time for the hand to settle into its hold on the button before the picture is taken.
    Advance(2.2);
    Screenshot("tutorial-steal-buy");
}

TEST_F(StealTutorialScreens, TheLock) {
    PrefsManager::SetInt(kStepKey, 130);
    Begin();
    Screenshot("tutorial-steal-lock");
}

}  // namespace
}  // namespace zovu::client
