/*
 * Checks how a character is dressed from a JSON text and at random, on the character prefab alone
 * and without booting the menu. The outcome is read as the sorted names of the models in its
 * slots.
 */
#include "client/skins/AvatarSkinApplier.h"
#include "platform/engine/scene/content/Prefab.h"
#include "tests/client/skins/SkinTest.h"

namespace zovu::client {
namespace {

using namespace engine;

class AvatarSkinApplierTest : public SkinTest {
protected:
    SceneObject& character_ = Instantiate("character/Character");
    // Declared after character_, because members are initialized in this order and the applier is
    // looked up on that object.
    AvatarSkinApplier& applier_ = character_.Require<AvatarSkinApplier>();
};

TEST_F(AvatarSkinApplierTest, ItDressesTheSlotsThatTheTextNamesEvenWhileTheCharacterIsHidden) {
    applier_.UpdateSkin();
    character_.SetActive(false);

    // Only the enabled hat goes on. The disabled hair, the name "Tree" and the type 99 add
    // nothing, and the body stays although the text does not name it.
    applier_.ApplySkinFromJson(R"({"Parts":[{"Type":3,"IsEnabled":true,"MeshName":"Hat_Cap_001"},
        {"Type":0,"IsEnabled":false,"MeshName":"Hair_Bob_001"},{"Type":1,"IsEnabled":true,"MeshName":"Tree"},
        {"Type":99,"IsEnabled":true,"MeshName":"banana"}]})");

    EXPECT_EQ(WornBy(character_), (QStringList{"Body_Yellow_001", "Hat_Cap_001"}));
}

TEST_F(AvatarSkinApplierTest, ABadTextIsLoggedAndLeavesTheCharacterVisible) {
    const std::pair<const char*, const char*> cases[] = {{"", "Empty JSON data provided."},
                                                         {"{\"Parts\":", "JSON data is invalid"},
                                                         {"{}", "Invalid JSON data provided."}};
    for (const auto& [text, warning] : cases) {
        applier_.ApplySkinFromJson(text);
        EXPECT_TRUE(log_.Contains(warning));
        EXPECT_EQ(WornBy(character_), QStringList{"Body_Yellow_001"});
    }
}

TEST_F(AvatarSkinApplierTest, ARandomCharacterAlwaysHasABodyAndAboutHalfOfTheRest) {
    constexpr int kDraws = 40;
    qsizetype extras = 0;
    for (int draw = 0; draw < kDraws; ++draw) {
        applier_.GenerateRandomSkin();
        ASSERT_TRUE(character_.Find("Body_Slot")->Require<ModelRenderer>().GetModel());
        extras += WornBy(character_).size() - 1;
    }
    // Eleven slots at one half each over 40 draws give 220 extras; the tolerance leaves room for
    // chance.
    EXPECT_NEAR(extras, kDraws * 11 / 2, 40);
}

}  // namespace
}  // namespace zovu::client
