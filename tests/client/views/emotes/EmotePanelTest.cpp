/*
 * Drives the emote panel with key presses and taps, and checks the emoji bubble, the panel and the
 * animation event that follow. Heckler plays the second player and sends its emoji as commands
 * from its script. The two screen fixtures at the end assert nothing about the emotes and only
 * take pictures.
 */
#include "client/session/SimEvents.h"
#include "client/shell/settings/NicknamesSettingsProvider.h"
#include "client/views/emotes/EmojiView.h"
#include "client/views/emotes/OwnedEmotes.h"
#include "simulation/schema/match/MatchCommands.h"
#include "simulation/schema/movement/MovementEvents.h"
#include "tests/client/support/MatchTest.h"

namespace zovu::client {
namespace {

using namespace simulation;

/// Shows an emoji that does not exist, and then one that does, over and over.
class Heckler final : public PlayerScript {
public:
    Heckler() : PlayerScript(PlayerSlot(1), {}) {}

    // Acts only on frames whose number divides by 20, and then sends both names in the same frame.
    // The unknown name goes first, so the known one has to get through right behind it.
    void Play(const SimFrame& frame, EntityHandle /*character*/, PlayerHands& hands) override {
        if (frame.Number() % 20 != 0) return;
        for (const char* name : {"<b>none</b>", "Angry"})
            hands.Send(CommandShowEmoji{.PlayerRef = player_, .EmojiName = name});
    }
};

class EmotePanelTest : public MatchTest {
protected:
    EmojiView& OwnBubble() { return Player().Object().Require<EmojiView>(); }
};

TEST_F(EmotePanelTest, AnEmojiShowsForFiveSecondsAndOneTooSoonAfterItIsDropped) {
    PlayYard();
    PressKey(Qt::Key_C);
    Advance(0.5);
    Tap("emojiSmile");
    Advance(0.5);
    // Half a second after the smile this tap is dropped: the bubble still has the smile a second
    // later.
    Tap("emojiLaugh");
    Advance(1);
    EXPECT_EQ(OwnBubble().CurrentEmoji(), "Emoji_Smile");

    // The same tap is accepted now, 1.5 seconds after the smile, which becomes the previous emoji.
    Tap("emojiLaugh");
    Advance(0.1);
    EXPECT_EQ(OwnBubble().PreviousEmoji(), "Emoji_Smile");
    // The laugh is still up after 0.1 + 4.5 = 4.6 seconds and gone after 5.6, which brackets the
    // five seconds.
    Advance(4.5);
    EXPECT_EQ(OwnBubble().CurrentEmoji(), "Emoji_Laugh");
    Advance(1);
    EXPECT_FALSE(IsShown("emojiBubble"));
}

TEST_F(EmotePanelTest, AGrantClosesThePanelAndAddsAnAnimationThatPlays) {
    PlayYard();
    Tap("CharacterEmotionView/openButton");
    // The grant comes from the provider and not from a tap on the panel, and a single step has to
    // be enough to close it.
    EmoteAnimationProvider::Instance().PurchaseAnimation("Bow");
    Step();
    EXPECT_FALSE(IsShown("emotePanel"));

    Tap("CharacterEmotionView/openButton");
    Advance(0.5);
    std::string played;
    // The name is copied out of the event, because the check comes only after the time step.
    Subscribe<EventOnCharacterStartAnimation>(
        &Player(), [&](const EventOnCharacterStartAnimation& event) { played = event.AnimationName; });
    Tap("animationBow");
    Advance(0.1);
    EXPECT_EQ(played, "Bow");
}

TEST_F(EmotePanelTest, AnotherPlayersEmojiShowsUnlessNamesAreSwitchedOff) {
    WriteYard();
    PlayOnline(kYard);
    AddOpponent(std::make_unique<Heckler>());
    EXPECT_TRUE(AdvanceUntil([&] { return IsShown("emojiBubble"); }));
    // The local player's own bubble is empty, so the one on screen belongs to the opponent.
    EXPECT_EQ(OwnBubble().CurrentEmoji(), "");

    // Heckler goes on sending after the switch, so the bubble has to stay away from new emoji as
    // well as from the one that was up.
    NicknamesSettingsProvider::Instance().ToggleVisibility(false);
    Advance(2);
    EXPECT_FALSE(IsShown("emojiBubble"));
}

using EmoteScreens = MatchTest;

TEST_F(EmoteScreens, Panel) {
    Play("CourseCandy");
    PressKey(Qt::Key_C);
    Advance(0.5);
    Tap("animationFloss");
    Tap("emojiLaugh");
    Advance(0.7);
    Screenshot("emotes");
}

using EmotePanelScreens = MatchTest;

TEST_F(EmotePanelScreens, Open) {
    PlayYard();
    PressKey(Qt::Key_C);
    Advance(0.5);
    Screenshot("emote-panel");
}

}  // namespace
}  // namespace zovu::client
