/*
 * Checks the gift that opens after the promo: its arrival already grants the banana skin, while
 * wearing it takes a tap on the apply button. The second test calls the grant directly with
 * another skin, the right one and a repeat.
 */
#include "client/shell/promo/UIThanksForInstalling.h"
#include "client/skins/CharacterSkinSaver.h"
#include "client/skins/OwnedSkins.h"
#include "platform/engine/scene/World.h"
#include "tests/client/shell/promo/FirstLoginTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using UIThanksForInstallingTest = FirstLoginTest;

TEST_F(UIThanksForInstallingTest, FollowsThePromoAndDressesTheCharacter) {
    BootFirstTime();
    Advance(5);
    EXPECT_FALSE(IsShown("applyButton"));
    Tap("skipButton");
    Advance(0.5);
    EXPECT_TRUE(OwnedSkins::IsPurchased("banana"));
    EXPECT_FALSE(CharacterSkinSaver::LoadJson().contains("banana"));

    Tap("applyButton");
    EXPECT_TRUE(CharacterSkinSaver::LoadJson().contains("banana"));
    EXPECT_FALSE(IsShown("applyButton"));
}

TEST_F(UIThanksForInstallingTest, GrantsOnlyTheWelcomeSkinAndOnlyOnce) {
    Boot();
    auto* gift = FindComponent<UIThanksForInstalling>();
    // Clears the static claimed flag, so that the call with the right skin can grant it.
    UIThanksForInstalling::SetIsFirstSkinClaimed(false);
    gift->AddFreeSkin("apple");
    EXPECT_FALSE(gift->IsOpen() || OwnedSkins::IsPurchased("banana"));
    // The name is matched regardless of case, so "Banana" grants "banana".
    gift->AddFreeSkin("Banana");
    EXPECT_TRUE(gift->IsOpen() && OwnedSkins::IsPurchased("banana"));
    gift->AddFreeSkin("banana");
    EXPECT_FALSE(gift->IsOpen());
}

}  // namespace
}  // namespace zovu::client
