/*
 * Builds models from JSON nodes and inspects the joints, pieces and primitives that come out.
 * Define adds named models to the library, and Build turns a single node into a model that may
 * refer to them by name. Both parse strictly, so a misspelt field raises an error instead of being
 * passed over. The last test goes through content files and the log instead.
 */
#include "platform/engine/render/model/Mesh.h"
#include "platform/engine/render/model/ModelLibrary.h"
#include "tests/platform/engine/render/Near.h"
#include "tests/support/ApplicationTest.h"

namespace zovu::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ModelLibraryTest : public ApplicationTest {
protected:
    std::shared_ptr<const Model> Build(const std::string& node) {
        return ModelLibrary::Instance().BuildLook(JsonReader::Parse(node, JsonMode::Strict));
    }

    void Define(const std::string& models) {
        ModelLibrary::Instance().Add(JsonReader::Parse(models, JsonMode::Strict));
    }

    // Flattens the model piece by piece, so the values follow the order of the pieces.
    template <class Projection>
    static auto EachPrimitive(const Model& model, Projection project) {
        std::vector<QVector3D> values;
        for (const auto& piece : model.Pieces)
            std::ranges::transform(piece->Primitives, back_inserter(values), project);
        return values;
    }
};

TEST_F(ModelLibraryTest, CopiesArePlacedAndDealtTheirColours) {
    const auto model = Build(R"({"Position": [0, 1, 0], "Children": [{"Sphere": 1, "Position": [0, 0, 2],
        "Repeat": {"Count": 3, "Turn": [0, 90, 0], "Offset": [0, 1, 0]}, "Color": ["#ff0000", "#0000ff-50"]}]})");

    // Each copy turns 90 degrees about y and rises by 1 from the one before: (0, 0, 2), (2, 1, 0),
    // (0, 2, -2), and the parent adds 1 to y.
    EXPECT_THAT(EachPrimitive(*model, [](const Primitive& p) { return p.Transform.Origin; }),
                ElementsAre(IsNear(0, 1, 2), IsNear(2, 2, 0), IsNear(0, 3, -2)));
    // Two colours for three copies, so the third starts over with red. The suffix -50 halves the
    // blue.
    EXPECT_THAT(EachPrimitive(*model, [](const Primitive& p) { return p.Surface.Color; }),
                ElementsAre(IsNear(1, 0, 0), IsNear(0, 0, 0.5), IsNear(1, 0, 0)));
}

TEST_F(ModelLibraryTest, AMirroredLimbGetsItsOwnJointAndIsNotInsideOut) {
    const auto model = Build(R"({"Name": "Arm", "Mirror": true, "Position": [1, 0, 0], "Rotation": [0, 0, 90],
        "Children": [{"Sphere": 0.5, "Position": [0, -2, 0]}]})");

    ASSERT_EQ(model->Pieces.size(), 2u);
    EXPECT_EQ(model->Pieces[1]->Joint, model->FindJoint("ArmL"));
    // The rotation swings the ball from (0, -2, 0) to (2, 0, 0), and the arm's position moves it
    // to x = 3. With the radius of 0.5 it ends at 3.5, and its mirror image at -3.5.
    EXPECT_THAT(model->Bounds.Min, IsNear(-3.5, -0.5, -0.5));
    EXPECT_THAT(model->Bounds.Max, IsNear(3.5, 0.5, 0.5));
    // The joint's rest pose holds no reflection, so the mirroring has to be in the piece itself.
    // Reflected triangles would face inwards unless their winding is turned too, which the first
    // triangle of the baked mesh shows.
    EXPECT_FALSE(model->Joints[model->FindJoint("ArmL")].Rest.IsMirroring());

    const Mesh left = BakeMesh(*model->Pieces[1], 0.01f);
    const auto corner = [&](int n) { return left.Vertices[left.Indices[n]].Position; };
    EXPECT_GT(QVector3D::dotProduct(QVector3D::normal(corner(0), corner(1), corner(2)),
                                    corner(0) - model->Pieces[1]->Bounds.Center()),
              0);
}

TEST_F(ModelLibraryTest, TheNearestPaletteWinsButAModelsOwnGivesOnlyDefaults) {
    Define(R"({"Berry": {"Palette": {"Peel": "#ff0000"}, "Sphere": 1, "Color": "Peel"}})");

    // The first Berry falls back on its own red, the second takes green from the node around it,
    // and the third has blue on the node that places it, which is nearer than the green.
    const auto model = Build(R"({"Children": [{"Model": "Berry"}, {"Palette": {"Peel": "#00ff00"}, "Children": [
        {"Model": "Berry"}, {"Model": "Berry", "Palette": {"Peel": "#0000ff"}}]}]})");

    EXPECT_THAT(EachPrimitive(*model, [](const Primitive& p) { return p.Surface.Color; }),
                ElementsAre(IsNear(1, 0, 0), IsNear(0, 1, 0), IsNear(0, 0, 1)));
}

TEST_F(ModelLibraryTest, WideSceneryIsScatteredAroundItsHoleAndSplitIntoCompactPieces) {
    const auto model = Build(R"({"Sphere": 1, "Scatter": {"Count": 400, "Area": [200, 0, 200], "Hole": [50, 50]}})");

    const auto places = EachPrimitive(*model, [](const Primitive& p) { return p.Transform.Origin; });
    EXPECT_EQ(places.size(), 400u);
    // A hole of 50 by 50 reaches 25 from the centre, and a place is outside it as soon as one of
    // its axes is that far out.
    for (const QVector3D place : places) EXPECT_GE(std::max(std::abs(place.x()), std::abs(place.z())), 25);
    EXPECT_LE(model->Pieces.size(), 40u);
    // Small pieces can be left out of the picture one by one, which a piece as wide as the whole
    // scenery could not.
    for (const auto& piece : model->Pieces) EXPECT_LT(piece->Bounds.Radius(), model->Bounds.Radius() / 2);
}

TEST_F(ModelLibraryTest, AFaultyNodeIsReportedWithItsField) {
    // Both are accepted here, since a model that contains itself is refused when it is built.
    Define(R"({"Ouroboros": {"Model": "Ouroboros"}, "SelfRigged": {"Rig": "SelfRigged"}})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Children": [{"Colour": "Red"}]})", "Children[0].Colour: unknown field"},
        {R"({"Box": [1, 0, 1]})", "Box: expected sizes above 0"},
        {R"({"Box": 1, "Sphere": 1})", "Sphere: expected only one shape"},
        {R"({"Box": 1, "Color": "Redd"})", "Color: expected a colour of the palette"},
        {R"({"Box": 1, "Color": []})", "Color: expected a colour or more"},
        {R"({"Tube": [[0, 0, 0], [0, 1, 0]]})", "Tube[0]: expected [x, y, z, radius]"},
        {R"({"Model": "Nothing"})", "Model: expected the name of a model"},
        {R"({"Model": "Ouroboros"})", "does not contain itself"},
        {R"({"Model": "SelfRigged"})", "does not contain itself"},
        {R"({"On": "Head"})", "On: expected the name of a joint"},
        {R"({"Scatter": {"Count": 1, "Area": [4, 0, 4], "Hole": [4, 4]}})", "Scatter.Hole: expected"},
        {R"({"Animator": {"Clips": {}, "Layers": [[{"Clip": "Run"}]]}})", "Layers[0][0].Clip: expected"},
        {R"({"Animator": {"Tracks": {"A": {"Scale": [1, 2], "Times": [0]}}}})", "Times: expected one time"},
    };
    for (const auto& [node, message] : cases) {
        EXPECT_THAT([&] { Build(node); }, testing::ThrowsMessage<JsonError>(HasSubstr(message)));
    }
}

TEST_F(ModelLibraryTest, ABrokenFileAndAnUnknownNameAreLoggedAndSpareTheRest) {
    WriteContent("models/A.json", "{\"Torn\": {");
    WriteContent("models/B.json", R"({"Whole": {"Box": 1}})");

    EXPECT_EQ(ModelLibrary::Instance().Find("Torn"), nullptr);
    EXPECT_NE(ModelLibrary::Instance().Find("Whole"), nullptr);
    // One error for the torn file and one for the name asked for in vain; finding Whole adds none.
    EXPECT_THAT(log_.Errors(), ElementsAre(HasSubstr("models/A.json"), HasSubstr("\"Torn\"")));
}

}  // namespace
}  // namespace zovu::engine
