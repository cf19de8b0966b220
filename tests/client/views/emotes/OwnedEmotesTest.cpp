/*
 * Checks how granted emotes are recorded: which names a purchase accepts, what text goes into the
 * preferences and how stored text is read back. Animations and emoji have a provider each, and
 * each provider keeps its list under a key of its own. The last test walks through both catalogues
 * and needs a clip or a model for every entry.
 */
#include <QSignalSpy>

#include "client/shell/save/PrefsManager.h"
#include "client/skins/AnimationDatabase.h"
#include "client/views/emotes/EmojiesDatabase.h"
#include "client/views/emotes/OwnedEmotes.h"
#include "platform/engine/render/animation/AnimatorController.h"
#include "platform/engine/render/model/ModelLibrary.h"
#include "tests/client/support/ClientTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using testing::HasSubstr;
using OwnedEmotesTest = ClientTest;

TEST_F(OwnedEmotesTest, OnlyAKnownEmoteThatIsNotOwnedYetIsGranted) {
    auto& animations = EmoteAnimationProvider::Instance();
    // The spy has to be connected before the first purchase, since it records only the signals
    // that come after it.
    const QSignalSpy grants(&animations, &OwnedEmotes::OnItemPurchased);

    // Floss and Wave are granted, which makes the two signals. The second Floss is a duplicate,
    // "floss" fails because names are case-sensitive, and "Character" is no emote either. With the
    // emoji provider's refusal of an animation name that makes four warnings, in the order of the
    // calls.
    for (const char* name : {"Floss", "Floss", "floss", "Character", "Wave"}) animations.PurchaseAnimation(name);
    EmojiProvider::Instance().PurchaseEmoji("Floss");

    EXPECT_EQ(grants.size(), 2);
    EXPECT_THAT(log_.Warnings(),
                testing::ElementsAre(HasSubstr("Purchase already exists"), HasSubstr("Animation name is invalid"),
                                     HasSubstr("Animation name is invalid"), HasSubstr("Emoji name is invalid")));
    // Reading the list after a restart shows that the grants were stored and not just held in
    // memory.
    RestartApplication();
    EXPECT_EQ(PrefsManager::GetString("PurchasedAnimations"), R"({"Items":[{"name":"Floss"},{"name":"Wave"}]})");
}

TEST_F(OwnedEmotesTest, WhatHasLeftTheCatalogueIsHiddenAndDroppedAtTheNextGrant) {
    auto& emojis = EmojiProvider::Instance();
    // Text that is not JSON counts as an empty list.
    PrefsManager::SetString("PurchasedEmojies", "torn");
    EXPECT_TRUE(emojis.GetPurchasedItemsData().Items.empty());

    // A stored name that the catalogue lacks does not count as purchased, though its neighbour in
    // the list does. The purchase below writes the whole list anew from the names that still
    // count, so "Gone" disappears from the text.
    PrefsManager::SetString("PurchasedEmojies", R"({"Items":[{"name":"Gone"},{"name":"Cool"}]})");
    EXPECT_FALSE(emojis.IsPurchased("Gone"));
    EXPECT_TRUE(emojis.IsPurchased("Cool"));
    emojis.PurchaseEmoji("Love");
    EXPECT_EQ(PrefsManager::GetString("PurchasedEmojies"), R"({"Items":[{"name":"Cool"},{"name":"Love"}]})");
}

TEST_F(OwnedEmotesTest, EveryEmoteOfTheCataloguesCanBeShown) {
    for (const QString& name : AnimationDatabase::Instance().Animations) {
        // A controller alone is not enough: it must hold a clip under the animation's own name.
        const auto controller = AnimationDatabase::GetAnimationByName(name);
        EXPECT_TRUE(controller && controller->Clips.contains(name)) << name.toStdString();
    }
    for (const Emoji& emoji : EmojiesDatabase::Instance().Emojies) {
        EXPECT_TRUE(ModelLibrary::Instance().Find(emoji.Model)) << emoji.Name.toStdString();
    }
    EXPECT_THAT(log_.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace zovu::client
