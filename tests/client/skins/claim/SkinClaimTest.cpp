/*
 * Drives two windows that offer a skin: SkinApplyView, shown by hand in the menu, and
 * ApplySkinInGameView, which a purchase recorded in OwnedSkins brings up during a match. Whether a
 * skin was put on is read from the saved character, so the tests check what was stored and not
 * what is drawn.
 */
#include "client/shell/windows/WindowManager.h"
#include "client/skins/CharacterSkinSaver.h"
#include "client/skins/OwnedSkins.h"
#include "client/skins/claim/SkinApplyView.h"
#include "tests/client/support/MatchTest.h"

namespace zovu::client {
namespace {

using namespace engine;

class SkinClaimTest : public MatchTest {
protected:
    // A plain text search of the saved JSON, so it also finds a name that is only part of a longer
    // one.
    static bool IsWorn(const QString& skin) { return CharacterSkinSaver::LoadJson().contains(skin); }

    void ShowReward(const QString& skin) {
        auto& window = *FindComponent<SkinApplyView>(Inactive::Include);
        window.Initialize(skin);
        window.Show();
        Advance(0.4);
    }

    void Grant(const QString& skin) {
        OwnedSkins::PurchaseSkin(skin);
        Advance(0.4);
    }
};

TEST_F(SkinClaimTest, TheMenuWindowPutsARewardOn) {
    Boot();
    ShowReward("Hat_Wizard_001");

    Tap("SkinApplyView/claimButton");

    EXPECT_TRUE(IsWorn("Hat_Wizard_001"));
    EXPECT_TRUE(IsShown("SkinApplyView/claimButton")) << "the claim leaves the window up";
    Tap("SkinApplyView/closeButton");
    EXPECT_FALSE(IsShown("SkinApplyView/claimButton"));
}

TEST_F(SkinClaimTest, AMatchOffersTheLastGrantAndGivesTheControlsBack) {
    PlayYard();
    const WindowManager& windows = *WindowManager::Instance();
    // A name that belongs to no skin must not open the window.
    Grant("NoSuchSkin");
    EXPECT_FALSE(windows.HasOpenWindows());

    Grant("Hat_Top_001");
    Tap("ApplySkinInGameView/closeButton");
    EXPECT_FALSE(IsWorn("Hat_Top_001"));

    Grant("Glasses_Star_001");
    // The second grant comes while the first is still unanswered. One tap wears the hat alone and
    // leaves no window open, so the glasses are not queued behind it.
    Grant("Hat_Viking_001");
    EXPECT_TRUE(windows.HasOpenWindows());
    Tap("ApplySkinInGameView/applyButton");

    EXPECT_TRUE(IsWorn("Hat_Viking_001"));
    EXPECT_FALSE(IsWorn("Glasses_Star_001"));
    EXPECT_FALSE(windows.HasOpenWindows());
}

using SkinClaimScreens = SkinClaimTest;

TEST_F(SkinClaimScreens, InTheMenuAndInAMatch) {
    Boot();
    ShowReward("Hat_Wizard_001");
    Screenshot("skin-claim");
    PlayYard();
    Grant("Hat_Viking_001");
    Screenshot("skin-claim-in-match");
}

}  // namespace
}  // namespace zovu::client
