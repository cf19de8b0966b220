/*
 * Builds the looks of maps, from JSON in the tests and from every map in the content, and checks
 * the models that come out. Read parses the text, expands its nodes into map_ and makes a MapLooks
 * from that. Plain nodes end up in one scenery model, while others have a model that is asked for
 * by the node's index in map_.
 */
#include <nlohmann/json.hpp>

#include "client/views/scenery/MapLooks.h"
#include "platform/engine/storage/Content.h"
#include "platform/lockstep/frame/assets/NodeExpansion.h"
#include "tests/support/ApplicationTest.h"

namespace zovu::client {
namespace {

using namespace engine;

class MapLooksTest : public ApplicationTest {
protected:
    // The map is kept in a member because the tests look up nodes in it after this call. Each call
    // starts it afresh, so indices from an earlier map no longer apply.
    MapLooks Read(const std::string& json) {
        const auto file = lockstep::Json::parse(json);
        const lockstep::ContentValue content(file, "map");
        map_ = {};
        map_.Look = content.Keep("Look");
        lockstep::ExpandNodes(content, map_);
        return MapLooks(map_);
    }

    lockstep::SceneMap map_;
};

TEST_F(MapLooksTest, PlainNodesMergeIntoTheSceneryAndTheOthersShareModelsOfTheirOwn) {
    MapLooks looks = Read(R"({"Look": {"Palette": {"Ground": "#00ff00"}}, "Nodes": [
        {"Position": [0, 0, 10], "Rotation": [0, 90, 0], "Children": [
          {"Box": [2, 2, 8], "Look": "Ground"}, {"Box": [99, 99, 99]}]},
        {"Name": "Tile", "At": [[50, 0, 0], [60, 0, 0]], "View": {}, "Sphere": 1, "Look": "Ground",
         "Children": [{"Position": [0, 3, 0], "Look": {"Sphere": 1}}]}]})");

    const auto scenery = looks.BuildScenery();
    // The quarter turn lays the box's length of 8 along x and its width of 2 along z. Around the
    // centre at z 10 that gives a far corner of 4, 1, 11. The box of 99 has no look and must add
    // nothing, or the corner would lie near 49.5.
    EXPECT_LT(scenery->Bounds.Max.distanceToPoint({4, 1, 11}), 0.01f);
    // The look "Ground" is only a name, which the palette turns into pure green.
    EXPECT_EQ(scenery->Pieces[0]->Primitives[0].Surface.Color, Rgb(0, 1, 0));

    const std::vector<int> tiles = map_.FindNodes("Tile*");
    // The two places under "At" become two nodes, and both must get the same model.
    EXPECT_EQ(looks.ModelOfNode(tiles[0]), looks.ModelOfNode(tiles[1]));
    // The sphere of radius 1 reaches 1 on each axis, and the child 3 higher raises the top to 4.
    // The 50 and 60 of the places do not appear, so the model is in the node's own space.
    EXPECT_EQ(looks.ModelOfNode(tiles[0])->Bounds.Max, QVector3D(1, 4, 1));
}

TEST_F(MapLooksTest, AFaultyLookNamesItsNode) {
    // Reading the map has to succeed; the bad look is reported only when the scenery is built.
    const MapLooks looks = Read(R"({"Nodes": [{"Name": "Gate", "Position": [1, 2, 3], "Look": {"Glow": 2}}]})");

    EXPECT_THAT([&] { looks.BuildScenery(); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr(R"("Gate" at [1, 2, 3]: Glow: expected)")));
}

TEST_F(MapLooksTest, EveryLookOfEveryMapCanBeBuilt) {
    for (const QString& path : ListContent("maps")) {
        // Adds the map's path to the message of a failure.
        SCOPED_TRACE(path.toStdString());
        MapLooks looks = Read(ParseContent(path).Text());
        // Nothing is compared here: a look that cannot be built throws, and that fails the test.
        looks.BuildScenery();
        for (int node = 0; node < std::ssize(map_.Nodes); ++node) {
            // A model is asked for only where the node has one of its own; the others are covered
            // by the scenery.
            if (MapLooks::HasOwnModel(map_.Nodes[node])) looks.ModelOfNode(node);
        }
    }
}

}  // namespace
}  // namespace zovu::client
