/*
 * Checks that a singleton data asset is read from a file named after its class, once per
 * application run, and falls back to default values when the file is absent or malformed.
 */
#include "client/shell/assets/SingletonDataAsset.h"
#include "tests/support/ApplicationTest.h"

namespace zovu::client {
namespace {

struct Recipe : SingletonDataAsset<Recipe> {
    int Eggs = 0;
    ZOVU_RECORD(Recipe, Eggs)
};

class SingletonDataAssetTest : public engine::ApplicationTest {
protected:
    SingletonDataAssetTest() : ApplicationTest(Content::Empty) {}
};

TEST_F(SingletonDataAssetTest, IsReadOnceByItsClassNameAndIsEmptyWithoutAGoodFile) {
    EXPECT_EQ(Recipe::Instance().Eggs, 0);
    WriteContent("resources/Recipe.json", R"({"Eggs": 3})");
    // The empty result of the first access is kept, so the file written since shows only after a
    // restart.
    EXPECT_EQ(Recipe::Instance().Eggs, 0);
    RestartApplication();
    EXPECT_EQ(Recipe::Instance().Eggs, 3);

    // Text where a number belongs leaves the default 0 and logs the file and the field.
    WriteContent("resources/Recipe.json", R"({"Eggs": "some"})");
    RestartApplication();
    EXPECT_EQ(Recipe::Instance().Eggs, 0);
    EXPECT_THAT(log_.Errors(), testing::ElementsAre(testing::HasSubstr("resources/Recipe.json: Eggs: expected")));
}

}  // namespace
}  // namespace zovu::client
