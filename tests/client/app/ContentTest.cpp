#include "platform/engine/storage/Content.h"

#include "platform/engine/scene/content/ObjectTemplate.h"
#include "tests/client/support/ClientTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using ContentTest = ClientTest;

/// "prefabs/menu/Card.json" is named "menu/Card".
QString NameOf(const QString& path) { return path.section('/', 1).section('.', 0, -2); }

TEST_F(ContentTest, EverySceneAndPrefabCanBeRead) {
    ASSERT_THAT(ListContent("scenes"), testing::Contains("scenes/Menu.json"));
    for (const QString& path : ListContent("scenes")) EXPECT_NO_THROW(ObjectTemplate::OfScene(NameOf(path)));
    for (const QString& path : ListContent("prefabs")) EXPECT_NO_THROW(ObjectTemplate::OfPrefab(NameOf(path)));
}

}  // namespace
}  // namespace zovu::client
