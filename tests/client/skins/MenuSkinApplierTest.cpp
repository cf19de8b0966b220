/*
 * Checks which clothes can be worn together in the menu and that several editors work on one
 * outfit. Changes go through the appliers, and the results are read from the menu's character.
 */
#include <QSignalSpy>

#include "client/skins/MainMenuSkinProvider.h"
#include "client/skins/MenuSkinApplier.h"
#include "client/skins/PartDatabase.h"
#include "client/skins/SkinInRuntimeUpdateProvider.h"
#include "tests/client/skins/SkinTest.h"

namespace zovu::client {
namespace {

using namespace engine;

class MenuSkinApplierTest : public SkinTest {
protected:
    MenuSkinApplierTest() { Boot(); }

    static MenuSkinApplier& Applier() { return *FindComponent<MenuSkinApplier>(); }
    static QStringList Worn() { return WornBy(MainMenuSkinProvider::Instance()->Object()); }
};

TEST_F(MenuSkinApplierTest, AFullBodySkinAndTheOtherClothesOustEachOtherAndTheChoiceIsSaved) {
    // The boot goes on after the cat body, then "banana" as a full-body skin ousts the boot but
    // not the body. The hat in turn ousts "banana".
    Applier().ClaimSkin("Body_Cat_001");
    Applier().ClaimSkin("Shoe_Boot_001");
    Applier().ClaimSkin("banana");
    EXPECT_EQ(Worn(), (QStringList{"Body_Cat_001", "banana"}));

    Applier().ClaimSkin("Hat_Cap_001");
    EXPECT_FALSE(Applier().ClaimSkin("Hat_Unknown"));
    Reboot();
    EXPECT_EQ(Worn(), (QStringList{"Body_Cat_001", "Hat_Cap_001"}));

    // Even an empty full-body part ousts the hat and leaves the body.
    Applier().ApplyPart(PartType::FullBody, nullptr);
    MainMenuSkinProvider::TryManualUpdateView();
    EXPECT_EQ(Worn(), QStringList{"Body_Cat_001"});
}

TEST_F(MenuSkinApplierTest, OneEditorDoesNotUndoTheChangesOfAnother) {
    auto& inMatch = SceneObject::Create("Match").Add<SkinInRuntimeUpdateProvider>();
    const QSignalSpy changes(&inMatch, &SkinInRuntimeUpdateProvider::OnChanged);

    Applier().ClaimSkin("Hat_Cap_001");
    // The last claim must keep this boot as well as the cap, though they came from different
    // editors.
    inMatch.SetNewPart(*PartDatabase::Instance().VariantDataByName("Shoe_Boot_001"));
    inMatch.SetNewPart({.SkinName = "banana"});
    Applier().ClaimSkin("Glove_Crab_001");

    EXPECT_EQ(Worn(), (QStringList{"Body_Yellow_001", "Glove_Crab_001", "Hat_Cap_001", "Shoe_Boot_001"}));
    EXPECT_EQ(changes.size(), 1) << "a variant that is not the database's own is refused";
}

}  // namespace
}  // namespace zovu::client
