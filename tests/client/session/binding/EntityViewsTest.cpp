/*
 * Checks how entities and map nodes of the simulation get their scene objects and how these follow
 * them. Nodes are looked up by path through MapViews and entities by handle through
 * EntityViewBinding. The tests then change the simulated frame, step, and compare the scene object
 * with it. Latency is added where a wrong prediction is wanted.
 */
#include <gmock/gmock.h>

#include "client/session/SimSession.h"
#include "client/session/binding/MapNodeView.h"
#include "client/session/binding/MapViews.h"
#include "client/views/SimMath.h"
#include "platform/engine/render/components/ModelRenderer.h"
#include "platform/engine/scene/collision/Colliders.h"
#include "platform/lockstep/frame/assets/EntityTemplate.h"
#include "simulation/match/Characters.h"
#include "tests/client/support/MatchTest.h"

namespace zovu::client {

namespace {

using namespace engine;
using namespace simulation;
using testing::AllOf, testing::Each, testing::ElementsAre, testing::FloatNear, testing::HasSubstr;

/// Runs to and fro, which no prediction foresees.
class Zigzag final : public PlayerScript {
public:
    Zigzag() : PlayerScript({}, {}) {}

    void Play(const SimFrame& frame, EntityHandle, PlayerHands& hands) override {
        // Turns round every 30 frames: frame 29 gives 29 / 30 = 0 and runs to the right, frame 30
        // gives 1 and runs to the left, frame 60 gives 2 and runs to the right again.
        hands.Move({frame.Number() / 30 % 2 == 0 ? 1 : -1, 0, 0});
    }
};

class EntityViewsTest : public MatchTest {
protected:
    // Takes the first object at the path, so the path has to match at least one.
    static SceneObject& NodeObject(const char* path) { return *MapViews::Instance()->FindObjects(path).at(0); }

    static ConfigRef<EntityTemplate> Template(const char* name) {
        return RefTo(*SimSession::Instance().Assets().FindNamed<EntityTemplate>(name));
    }
};

TEST_F(EntityViewsTest, NodesGetTheirViewsNestedAndPlacedAsInTheMap) {
    PlayYard(R"(
        {"Name": "House", "Position": [10, 0, 0], "Rotation": [0, 90, 0], "View": {}, "Children": [
            {"Name": "Floor", "Children": [{"Name": "Tile", "Position": [0, 1, 2], "Box": [1, 1, 1], "Look": "Red", "View": {}}]}]},
        {"Name": "Cart", "Position": [0, 0, 10], "Components": {"Marketable": {}}, "Children": [
            {"Name": "Flag", "Position": [0, 2, 0], "View": "match/Shadow"}]},
        {"Name": "Broken", "View": {"Components": {"NoSuchThing": {}}}})");

    SceneObject& tile = NodeObject("House/Floor/Tile");
    EXPECT_EQ(tile.Parent(), &NodeObject("House"));
    // The house's turn of 90 degrees takes the tile's (0, 1, 2) to (2, 1, 0), and the house stands
    // at x = 10, which makes (12, 1, 0). Floor has no view, so the tile hangs directly under the
    // house, yet any offset of Floor would still count.
    EXPECT_LT(tile.Position().distanceToPoint({12, 1, 0}), 0.01);
    EXPECT_TRUE(tile.Get<ModelRenderer>());
    EXPECT_THAT(log_.Errors(), ElementsAre(AllOf(HasSubstr("Broken"), HasSubstr("NoSuchThing"))));

    // From height 5 the ray ends at 1, the middle of the tile, so it cannot hit the ground in the
    // tile's place.
    const auto isTileSolid = [] { return Colliders::Raycast({{12, 5, 0}, -kUp}, 4, Layer::Scenery).has_value(); };
    EXPECT_TRUE(isTileSolid());
    SetStaticColliderEnabled(Frame(), tile.Require<MapNodeView>().Node().Collider, false);
    Frame().Get<EntityTransform>(NodeObject("Cart").Require<EntityViewBinding>().Entity()).Position.X = 5;
    Step(3);
    EXPECT_FALSE(isTileSolid());
    // Only the cart's entity was moved; the flag keeps its offset of (0, 2, 0) and comes along to
    // (5, 2, 10).
    EXPECT_LT(NodeObject("Cart/Flag").Position().distanceToPoint({5, 2, 10}), 0.01);
}

TEST_F(EntityViewsTest, AMispredictedEntityLosesItsViewToTheOneThatGetsItsHandle) {
    WriteContent("configs/Test.json", R"({
        "Spark": {"Type": "EntityTemplate", "View": {"Components": {"EntityViewBinding": {"BindOnPrediction": true}}}},
        "Stone": {"Type": "EntityTemplate", "Look": {"Sphere": 1}}})");
    WriteYard(R"({"Components": {"EntitySpawner": {"EntityPrototypes": ["Spark"], "MaxSpawnAmount": 1, "NextSpawn": 2,
                                                   "SpawnIntervalMin": 2, "SpawnIntervalMax": 2}}})");
    PlayOnline(kYard);
    SetLatency(10);
    SceneObject& scene = Player().Object().Scene();
    ASSERT_TRUE(AdvanceUntil([&] { return scene.Find("Spark") != nullptr; }, 3));
    const EntityHandle handle = scene.Find("Spark")->Require<EntityViewBinding>().Entity();
    // The Spark is so far only predicted: the frame written to here has not given out its handle,
    // so the Stone receives the same one. The test makes sense only if this holds, hence the
    // ASSERT.
    ASSERT_EQ(Frame().Create(Template("Stone")), handle);
    Step();
    // A QPointer turns null when its object is deleted, so the last check can ask for the view
    // without touching a dangling pointer.
    const QPointer<EntityViewBinding> stone = EntityViewBinding::Find(handle);
    EXPECT_EQ(stone->Object().Name(), "Stone");

    Frame().Destroy(handle);
    Step(2);
    EXPECT_FALSE(stone);
}

TEST_F(EntityViewsTest, ARollbackIsSmoothedAndATeleportIsNot) {
    WriteYard();
    PlayOnline(kYard);
    const PlayerSlot opponent = AddOpponent(std::make_unique<Zigzag>());
    SetLatency(10);
    // Lets the opponent get going under the new latency before anything is measured.
    Advance(0.5);
    const EntityViewBinding& view = *EntityViewBinding::Find(CharacterOf(Frame(), opponent));

    const auto simulated = [&view] { return view.Read<EntityTransform>()->Position.X.ToFloat(); };
    float longestSimulatedStep = 0;
    float longestShownStep = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const float simulatedBefore = simulated();
        const float shownBefore = view.Object().Position().x();
        Step();
        longestSimulatedStep = std::max(longestSimulatedStep, std::abs(simulated() - simulatedBefore));
        longestShownStep = std::max(longestShownStep, std::abs(view.Object().Position().x() - shownBefore));
    }
    // Proves that the simulated position really jumped during the 120 steps; without a real
    // correction the limit on the shown steps would say nothing about smoothing.
    EXPECT_GT(longestSimulatedStep, 0.7);
    EXPECT_LT(longestShownStep, 0.35);

    // A jump this long must be shown in full after a single step and not be smoothed like the
    // corrections above.
    Frame().Get<EntityTransform>(view.Entity()).Position.Z = 20;
    Step();
    EXPECT_NEAR(view.Object().Position().z(), 20, 0.01);
}

TEST_F(EntityViewsTest, AViewMovesEvenlyWhenFramesAndTicksDiffer) {
    PlayYard();
    HoldKey(Qt::Key_W);
    Advance(0.5);
    std::vector<float> steps;
    for (int frame = 0; frame < 20; ++frame) {
        const float before = Player().Object().Position().z();
        // Steps by 1/144 to put frames out of time with the ticks. A view that moved only on ticks
        // would give steps of zero among larger ones.
        App().Step(1.0 / 144);
        steps.push_back(Player().Object().Position().z() - before);
    }
    // Rules out a player who stands still, whose steps would all be equal too: 0.03 per frame is
    // 4.3 units a second.
    EXPECT_GT(steps.front(), 0.03);
    EXPECT_THAT(steps, Each(FloatNear(steps.front(), 0.002f)));
}

}  // namespace
}  // namespace zovu::client
