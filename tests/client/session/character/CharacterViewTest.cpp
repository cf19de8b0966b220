/*
 * Checks what a character shows of its simulated state: its model and clips, its name, its skin,
 * its shadow and its death. The fixture enters an online match in the yard, and tests add idle
 * opponents to tell the player's own view from those of others. Causes come in as keys, commands,
 * events or direct changes to the frame, and take effect in the view only after time has moved on.
 */
#include <gmock/gmock.h>

#include "client/session/camera/CameraRotation.h"
#include "client/session/character/PlayerAnimationView.h"
#include "client/session/character/PlayerCharacterView.h"
#include "client/session/character/PlayerViewProvider.h"
#include "client/shell/settings/NicknamesSettingsProvider.h"
#include "client/skins/PartDatabase.h"
#include "client/skins/SkinInRuntimeUpdateProvider.h"
#include "client/views/distance/Shadow.h"
#include "platform/engine/render/components/Animator.h"
#include "platform/engine/render/components/ModelRenderer.h"
#include "simulation/match/Characters.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/match/MatchCommands.h"
#include "simulation/schema/match/RespawnComponents.h"
#include "tests/client/support/MatchTest.h"

namespace zovu::client {

namespace {

using namespace engine;
using namespace simulation;
using testing::ElementsAre, testing::HasSubstr;

class CharacterViewTest : public MatchTest {
protected:
    // Relies on the constructor of MatchTest having run, so that its helpers work here; each test
    // body then begins with the player in the match.
    CharacterViewTest() {
        WriteYard();
        PlayOnline(kYard);
    }

    static ModelRenderer& ModelOf(const PlayerView& view) {
        return view.Object().Require<PlayerCharacterView>().Model();
    }
    QString Clip() { return ModelOf(Player()).GetAnimator().CurrentClip(); }
};

TEST_F(CharacterViewTest, DeathHidesItAndARespawnTurnsTheCameraToTheCheckpoint) {
    int deaths = 0;
    QObject::connect(PlayerViewProvider::Instance(), &PlayerViewProvider::OnDeath, [&deaths] { ++deaths; });
    const PlayerView& other = AddIdleOpponent({3, 0, 3});
    Kill(Frame(), other.Entity());
    Kill(Frame(), Player().Entity());
    Step();
    // Two characters died, but the provider's signal is meant for the player's own death alone.
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(Player().Object().IsActive());

    // The position must be set before Respawn, which then uses it; the 120 degrees come back below
    // as the yaw of the camera.
    Player().SetRespawnPosition({5, 0, 5}, FixedQuaternion::AngleAxis(120, FixedVector3::Up()));
    Player().Respawn();
    Step(6);
    EXPECT_TRUE(Player().Object().IsActive());
    // Only the player asked to respawn, so the other one has to stay hidden.
    EXPECT_FALSE(other.Object().IsActive());
    EXPECT_LT(Player().Object().Position().distanceToPoint({5, 0, 5}), 0.5);
    EXPECT_NEAR(Player().Object().Require<CameraRotation>().Yaw(), 120, 0.5);
}

TEST_F(CharacterViewTest, AnimatesAndAnnouncesOnlyItsOwnMovement) {
    const PlayerView& other = AddIdleOpponent({3, 0, 3});
    std::vector<const PlayerView*> jumpers;
    // as_const gives both pointers the same type, without which the list would not compile.
    for (const PlayerView* view : {&other, &std::as_const(Player())}) {
        QObject::connect(view, &PlayerView::OnJump, [&jumpers, view] { jumpers.push_back(view); });
    }
    EXPECT_EQ(Clip(), "Idle");
    HoldKey(Qt::Key_W);
    Advance(0.2);
    EXPECT_EQ(Clip(), "Run");
    // W is still down here, and both keys are when Space follows, so each clip has to win over the
    // one before.
    HoldKey(Qt::Key_Shift);
    Advance(0.2);
    EXPECT_EQ(Clip(), "Sprint");
    PressKey(Qt::Key_Space);
    Advance(0.2);
    EXPECT_EQ(Clip(), "Jump");
    EXPECT_THAT(jumpers, ElementsAre(&Player()));
    EXPECT_EQ(ModelOf(other).GetAnimator().CurrentClip(), "Idle");
}

TEST_F(CharacterViewTest, AnEmotePlaysUntilTheCharacterMovesOrDies) {
    const auto emote = [this](const char* name) {
        ZovuSim::Send(CommandStartAnimation{.PlayerRef = PlayerSlot(0), .AnimationName = name});
        Advance(0.3);
    };
    emote("NoSuchDance");
    // An unknown name has to leave the current clip alone.
    EXPECT_EQ(Clip(), "Idle");
    emote("Floss");
    EXPECT_EQ(Clip(), "Floss");
    HoldKey(Qt::Key_W);
    Advance(0.2);
    EXPECT_EQ(Clip(), "Run");

    ReleaseKey(Qt::Key_W);
    // The run must have died down first, or the movement would end the second emote before the
    // death can.
    Advance(0.5);
    emote("Floss");
    Kill(Frame(), Player().Entity());
    Player().Respawn();
    Advance(1);
    EXPECT_EQ(Clip(), "Idle");
}

TEST_F(CharacterViewTest, ANameShowsLiterallyOverOthersNearbyIfWantedAndVisible) {
    // The player is alone so far, so a name shown here would be the player's own.
    EXPECT_FALSE(IsShown("nickname"));
    const QString name = "<size=900%><b>Bo 🎉</b>";
    const PlayerView& other = AddIdleOpponent({2, 0, 4}, name.toStdString());
    Advance(0.6);
    EXPECT_EQ(TextOf("nickname"), name);

    NicknamesSettingsProvider::Instance().ToggleVisibility(false);
    Step();
    EXPECT_FALSE(IsShown("nickname"));
    NicknamesSettingsProvider::Instance().ToggleVisibility(true);

    // Ends with true, so that the distance check below starts from a name that is shown and cannot
    // pass by accident.
    for (const bool isVisible : {false, true}) {
        Frame().Raise(EventOnPlayerChangeVisibility{other.Entity(), isVisible});
        Step(2);
        EXPECT_EQ(IsShown("nickname"), isVisible);
        EXPECT_EQ(ModelOf(other).IsActiveAndEnabled(), isVisible);
    }

    // Puts about 33 units between the two, with the player still facing the other, so the name
    // goes because of the distance and not because it is out of view.
    Teleport({0, 0, -29}, 0);
    Advance(0.6);
    EXPECT_FALSE(IsShown("nickname"));
}

TEST_F(CharacterViewTest, TheNamesOfPlayersWhoStandCloseDoNotRunIntoOneAnother) {
    AddIdleOpponent({-0.3f, 0, 7}, "Player#9302");
    AddIdleOpponent({0.3f, 0, 7.4f}, "Player#1211");
    AddIdleOpponent({6, 0, 7}, "Player#5555");
    Advance(1);
    const std::vector<QRectF> names = AreasShown("nickname");
    EXPECT_EQ(names.size(), 2) << "the one farther behind gives way, the one apart stays";
    for (size_t one = 0; one < names.size(); ++one) {
        // Starting at one + 1 compares each pair once and no name with itself.
        for (size_t other = one + 1; other < names.size(); ++other) EXPECT_FALSE(names[one].intersects(names[other]));
    }
}

TEST_F(CharacterViewTest, NamesGiveWayToAWindowWhoseShadeTheyWouldReadThrough) {
    AddIdleOpponent({2, 0, 6}, "Mia");
    Advance(0.6);
    EXPECT_EQ(AreasShown("nickname").size(), 1);
    Tap("settingsButton");
    Advance(0.5);
    EXPECT_TRUE(AreasShown("nickname").empty());
    Tap("UIGameSettings/closeButton");
    Advance(0.5);
    EXPECT_EQ(AreasShown("nickname").size(), 1);
}

TEST_F(CharacterViewTest, ASkinThatIsPutOnGoesThroughTheSimulationToTheModel) {
    const auto costume = [this] { return Player().Object().Find("FullBody_Slot")->Get<ModelRenderer>()->ModelName(); };
    FindComponent<SkinInRuntimeUpdateProvider>()->SetNewPart(*PartDatabase::Instance().VariantDataByName("banana"));
    // Still empty before a step: the new part is not put on the model directly but has to come
    // back from the simulation, where BodyId carries it.
    EXPECT_EQ(costume(), "");
    Step(3);
    EXPECT_NE(costume(), "");
    EXPECT_THAT(Frame().PlayerData<RuntimePlayer>(PlayerSlot(0))->BodyId, HasSubstr("banana"));
}

TEST_F(CharacterViewTest, TheShadowShrinksWithHeightAndStillReachesTheGround) {
    const auto& decal = Player().Object().Require<Shadow>().Object().Get<DecalProjector>()->Look;
    // A copy, while decal above is a reference that keeps following the shadow; the ratios below
    // need the values from before the jump.
    const DecalProjector::Settings onGround = decal;
    Teleport({0, 5, 0});
    Step(3);
    EXPECT_NEAR(decal.Size.x() / onGround.Size.x(), 0.65, 0.02);
    EXPECT_NEAR(decal.Opacity / onGround.Opacity, 0.55, 0.02);
    // At height 5 the projection has to be deeper than 5 to reach the ground at all.
    EXPECT_GT(decal.Size.z(), 6);
}

}  // namespace
}  // namespace zovu::client
