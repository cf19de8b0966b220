/*
 * Checks that the saved character can always be loaded, with a default in place of a missing or
 * damaged save, and that it travels through the cloud record.
 */
#include "client/shell/cloud/GameDataApplier.h"
#include "client/shell/cloud/GameDataCollector.h"
#include "client/shell/save/PrefsManager.h"
#include "client/skins/CharacterSkinSaver.h"
#include "client/skins/MainMenuSkinProvider.h"
#include "client/skins/PartList.h"
#include "tests/client/skins/SkinTest.h"

namespace zovu::client {
namespace {

using CharacterSkinSaverTest = SkinTest;

// The saved text is compared character by character, so the order of the fields matters. A part's
// index equals its type, which is why the body is put at index 4.
QString DefaultText() {
    QStringList parts;
    for (int type = 0; type < 12; ++type)
        parts.append(QString(R"({"Type":%1,"IsEnabled":false,"MeshName":""})").arg(type));
    parts[4] = R"({"Type":4,"IsEnabled":true,"MeshName":"Body_Yellow_001"})";
    return R"({"Parts":[)" + parts.join(',') + "]}";
}

TEST_F(CharacterSkinSaverTest, TheDefaultStandsInForNothingAndReplacesWhatIsDamaged) {
    EXPECT_EQ(CharacterSkinSaver::LoadJson(), DefaultText());
    EXPECT_EQ(CharacterSkinSaver::Load().Parts.size(), 12u);
    // Reading the default has not written it.
    EXPECT_FALSE(CharacterSkinSaver::HasSave());

    for (const char* damaged : {"{}", R"({"Parts":[]})", "not JSON"}) {
        PrefsManager::SetString("SavedCharacter", damaged);
        EXPECT_EQ(CharacterSkinSaver::Load().Parts.size(), 12u) << damaged;
        EXPECT_EQ(PrefsManager::GetString("SavedCharacter"), DefaultText()) << damaged;
    }

    // Another outfit is saved first, so the default found afterwards must come from saving empty
    // data.
    PartList().ApplySkin("banana");
    CharacterSkinSaver::Save({});
    EXPECT_EQ(PrefsManager::GetString("SavedCharacter"), DefaultText());
}

TEST_F(CharacterSkinSaverTest, TheCharacterTravelsInTheCloudRecordAndAnUnreadableOneKeepsTheLocal) {
    PartList().ApplySkin("Hat_Cap_001");
    auto record = GameDataCollector::CollectCurrentGameData();
    // Resets the local save, so the cap can return only from the record; the torn text applied
    // later must not remove it.
    CharacterSkinSaver::SaveDefault();
    Boot();

    GameDataApplier::ApplySaveData(*record);
    record->SetData("CharacterData", "torn");
    GameDataApplier::ApplySaveData(*record);

    EXPECT_EQ(WornBy(MainMenuSkinProvider::Instance()->Object()), (QStringList{"Body_Yellow_001", "Hat_Cap_001"}));
}

}  // namespace
}  // namespace zovu::client
