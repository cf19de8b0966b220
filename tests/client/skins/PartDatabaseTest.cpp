/*
 * Checks the skin database itself: its models, its default prices and its refusal of a repeated
 * name. The tests need only the application and its content, not a booted game.
 */
#include "client/skins/CharacterSkinSaver.h"
#include "client/skins/PartDatabase.h"
#include "client/skins/PartList.h"
#include "platform/engine/render/model/ModelLibrary.h"
#include "tests/support/ApplicationTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using PartDatabaseTest = ApplicationTest;

TEST_F(PartDatabaseTest, EverySkinAndSlotHasItsModelsAndTheDefaultBodyIsNoPrize) {
    const PartDatabase& database = PartDatabase::Instance();
    size_t skins = 0;
    for (const PartData& part : database.Parts) {
        EXPECT_TRUE(ModelLibrary::Instance().Find(part.Icon)) << part.Icon.toStdString();
        // The result is dropped here; problems with a variant's model are caught by the check for
        // logged errors after the loop.
        for (const VariantData& variant : part.Variants) ModelLibrary::Instance().Find(part.IconOf(variant));
        skins += part.Variants.size();
    }
    EXPECT_THAT(log_.Errors(), testing::IsEmpty());
    EXPECT_GE(skins, 48u);
    EXPECT_TRUE(database.VariantDataByName("banana"));

    const VariantData* body = database.VariantDataByName(CharacterSkinSaver::kDefaultBody);
    ASSERT_TRUE(body);
    // Compares addresses: the default body has to be the first variant of its own part, not merely
    // an equal one.
    EXPECT_EQ(body, &database.PartDataByVariantData(*body)->Variants.front());
    EXPECT_FALSE(body->IsAdUnlockable || body->IsRewardForCheckpoints);
}

TEST_F(PartDatabaseTest, ASkinWithoutAPriceInItsOwnCurrencyTakesTheWholeDefault) {
    // Common looks at the first number and Elite at the second. If that one is 0, both numbers are
    // replaced: a common {0, 7} becomes {300, 25} and the 7 is lost.
    const std::tuple<VariantType, Price, Price> cases[] = {
        {VariantType::Common, {0, 7}, {300, 25}},
        {VariantType::Common, {80, 0}, {80, 0}},
        {VariantType::Elite, {500, 0}, {1000, 50}},
        {VariantType::Elite, {0, 40}, {0, 40}},
    };
    for (const auto& [type, own, expected] : cases) {
        EXPECT_EQ(Variant::From({.Type = type, .Price = own}, {}).Price, expected);
    }
}

TEST_F(PartDatabaseTest, ASkinNameThatOccursTwiceIsReportedAndLeavesNoParts) {
    WriteContent("resources/PartDatabase.json",
                 QByteArray::fromStdString(ParseContent("resources/PartDatabase.json").Text())
                     .replace(R"("SkinName":"Hat_Top_001")", R"("SkinName":"Hair_Bob_001")"));

    // One repeated name empties the whole list, not just its own part, and the error gives the
    // place of the repetition.
    EXPECT_TRUE(PartList().Parts().empty());
    EXPECT_THAT(log_.Errors(), testing::ElementsAre(testing::HasSubstr("Parts[3].Variants[1]: expected a skin name")));
}

}  // namespace
}  // namespace zovu::client
