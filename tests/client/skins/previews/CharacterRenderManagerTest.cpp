/*
 * Checks the live character previews that interface images display, using a WardrobeView as a
 * stand for them. CharacterRenderManager hands out a render item by animation name, and images
 * with the same name show the same texture. A preview is visible only while an image of it is on
 * screen, and it wears what the saved character wears. The last test pictures the whole wardrobe.
 */
#include "client/skins/AnimationDatabase.h"
#include "client/skins/MenuSkinApplier.h"
#include "client/skins/PartDatabase.h"
#include "client/skins/previews/CharacterRenderManager.h"
#include "client/views/emotes/EmojiesDatabase.h"
#include "platform/engine/render/components/Animator.h"
#include "platform/engine/render/quick/RawImage.h"
#include "tests/client/skins/SkinTest.h"
#include "tests/client/skins/previews/WardrobeView.h"

namespace zovu::client {
namespace {

using namespace engine;

class CharacterRenderManagerTest : public SkinTest {
protected:
    // The three steps give the view's images time to appear and their previews to start, so
    // callers can look at both at once.
    WardrobeView& ShowEmotes(const QStringList& animations) {
        auto& view = SceneObject::Create("Wardrobe").Add<WardrobeView>();
        view.SetAnimations(animations);
        Step(3);
        return view;
    }

    // The cast is to a reference, so an item of another type throws instead of giving null.
    RawImage& Image(const QString& name) { return dynamic_cast<RawImage&>(Item(name)); }
    static CharacterRenderItem& Preview(const QString& name) {
        return CharacterRenderManager::Instance()->GetUIItem(name);
    }
};

TEST_F(CharacterRenderManagerTest, ImagesShareAPreviewWhichDrawsOnlyWhileOneOfThemIsOnScreen) {
    // Three images with two different names, hence two render items.
    WardrobeView& view = ShowEmotes({"Wave", "Floss", "Floss"});
    EXPECT_EQ(FindComponents<CharacterRenderItem>().size(), 2u);
    EXPECT_EQ(Image("emote2").Texture(), Preview("Floss").RenderTexture());
    EXPECT_EQ(Preview("Floss").Object().Require<Animator>().CurrentClip(), "Floss");
    EXPECT_TRUE(Preview("Wave").IsVisible());

    // Far enough to take Wave off the screen while a Floss image stays on it.
    view.SetScroll(400);
    Step(2);
    EXPECT_FALSE(Preview("Wave").IsVisible());
    EXPECT_TRUE(Preview("Floss").IsVisible());

    view.Object().Destroy();
    Step(2);
    EXPECT_FALSE(Preview("Floss").IsVisible());
}

TEST_F(CharacterRenderManagerTest, PreviewsFollowTheSavedCharacter) {
    Boot();
    ShowEmotes({"Wave"});

    // The preview exists before the claim, so it has to be dressed again and not just built with
    // the new skin.
    FindComponent<MenuSkinApplier>()->ClaimSkin("banana");

    EXPECT_EQ(WornBy(Preview("Wave").Object()), (QStringList{"Body_Yellow_001", "banana"}));
}

using SkinScreens = CharacterRenderManagerTest;

TEST_F(SkinScreens, Wardrobe) {
    for (const char* skin : {"Hat_Propeller_001", "Outerwear_Sailor_001", "Pants_Jeans_001", "Shoe_Sneaker_001"}) {
        PartList().ApplySkin(skin);
    }
    // Gathered from the databases, so a new variant or emoji enters the picture without a change
    // here.
    QStringList models;
    for (const PartData& part : PartDatabase::Instance().Parts) {
        for (const VariantData& variant : part.Variants) models.append(part.IconOf(variant));
    }
    for (const Emoji& emoji : EmojiesDatabase::Instance().Emojies) models.append(emoji.Model);
    const std::vector<QString>& animations = AnimationDatabase::Instance().Animations;

    ShowEmotes({animations.begin(), animations.end()}).SetModels(models);
    Screenshot("wardrobe");
}

}  // namespace
}  // namespace zovu::client

#include "moc_WardrobeView.cpp"
