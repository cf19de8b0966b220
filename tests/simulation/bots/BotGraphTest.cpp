/*
 * Checks the bots' state graphs and the path search on tiny maps written as JSON. For the graph
 * tests, MapWith wraps a graph in a map with a single bot; the test then steps the match and
 * compares the log, which LogAction entries fill, or the bot's components. Order in that log is
 * the main evidence for which states were entered, left and updated. The path search is called
 * directly on a map without a bot.
 */
#include <gmock/gmock.h>

#include "platform/lockstep/bots/BotBlackboard.h"
#include "platform/lockstep/frame/EntityTransform.h"
#include "simulation/bots/PathFinder.h"
#include "simulation/schema/bots/BotSignals.h"
#include "simulation/schema/bots/PathComponents.h"
#include "simulation/schema/match/RespawnComponents.h"
#include "tests/simulation/support/TestMatch.h"

namespace zovu::simulation {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A map with one bot, without a body, that runs this graph.
std::string MapWith(std::string_view graph, std::string_view nodes = "") {
    // Doubled braces are literal ones for fmt, and the graph is inserted as raw JSON. Extra nodes
    // stand before the bot in the same array, so a non-empty argument has to end with a comma. The
    // blackboard starts with Timer 0.02 and Flag 1, which the graphs below read by key.
    return fmt::format(R"({{"Settings": {{"HfsmRoot": {}, "BlackboardInitializer": {{"Timer": 0.02, "Flag": 1}}}},
        "Nodes": [{} {{"Name": "Bot", "Components": {{"BotStateMachineAgent": {{}}, "BotBlackboard": {{}},
                       "InputHolder": {{}}, "PathHolder": {{}}, "RespawnRequest": {{}}}}}}]}})",
                       graph, nodes);
}

TEST(BotGraph, OuterStatesComeFirstAndATransitionLeavesOnlyWhatItMust) {
    TestMatch match(MapWith(R"({"States": {
        "Alive": {
          "Enter": [{"LogAction": {"LogMessage": "+alive"}}], "Exit": [{"LogAction": {"LogMessage": "-alive"}}],
          "Transitions": [{"On": "Ouch", "Do": [{"LogAction": {"LogMessage": "ouch"}}], "To": "Hurt"}],
          "States": {
            "Wait": {"Exit": [{"LogAction": {"LogMessage": "-wait"}}], "Transitions": [{"After": 0.03, "To": "Run"}]},
            "Run": {"Update": [{"If": {"All": [{"Key": "Flag"}, {"Not": false}, {"Any": [false, "HasTargetPoint"]}]},
                                "Then": [{"LogAction": {"LogMessage": "run"}}], "Else": [{"LogAction": {"LogMessage": "lost"}}]}],
                    "Transitions": [{"On": "Ouch", "To": "Wait"}]}}},
        "Hurt": {"Enter": [{"LogAction": {"LogMessage": "+hurt"}}]}}})"));
    // Leads from Wait to Run by the timed transition. Both lie inside Alive, so "-wait" is logged
    // but neither "-alive" nor a second "+alive". Run's condition still fails because the bot has
    // no target point, hence "lost".
    match.Step(2);
    // Any valid entity makes HasTargetPoint true, so the bot itself will do. The next step then
    // logs "run".
    match.Frame().Get<PathHolder>(match.Node("Bot")).NearestPoint = match.Node("Bot");
    match.Step();
    // Both Alive and Run have a transition on this event. The outer one wins, so the bot ends in
    // Hurt and not in Wait, and the transition's own action runs between the exit of the old state
    // and the entry of the new one.
    match.Frame().Signal<SendAiEventToAllBotsSignal>(FixedString64("Ouch"));
    match.Step();
    EXPECT_THAT(match.Log, ElementsAre("+alive", "-wait", "lost", "run", "-alive", "ouch", "+hurt"));
}

TEST(BotGraph, AFaultInAGraphIsNamedWhenItLoads) {
    // Pairs a faulty graph with a part of the message it must cause, including where in the graph
    // the fault lies. The last case nests a state A in another A: transitions name their target
    // without a path, so a name must be unique across all levels.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Update": ["Fly"]})", "Update[0]: expected one bot action"},
        {R"({"Update": ["IsDead"]})", "Update[0]: expected one bot action"},
        {R"({"Update": [{"Jump": {"Height": 1}}]})", "Jump.Height"},
        {R"({"Transitions": [{"When": "GetRandom", "To": ""}]})", "When: expected one bot decision"},
        {R"({"Transitions": [{"To": "Nowhere"}]})", "To: expected the name of a state"},
        {R"({"States": {"A": {"States": {"A": {}}}}})", "a name that no other state has"}};
    for (const auto& [graph, message] : cases) {
        EXPECT_THAT([&] { TestMatch match(MapWith(graph)); }, ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

TEST(BotGraph, TheDeathTimerAsksForARespawnWithoutRunningBelowZero) {
    TestMatch match(MapWith(R"({"Update": [{"Death": {"DeathTimerKey": "Timer"}}]})"));
    const EntityHandle bot = match.Node("Bot");
    // Two steps pass but only one tick is taken off the timer. The step that asks for the respawn
    // finds less than a full tick left and leaves the value alone, so it ends at 0.02 minus one
    // tick.
    EXPECT_EQ(match.StepUntil([&] { return match.Frame().Get<RespawnRequest>(bot).IsActive; }), 2);
    EXPECT_EQ(match.Frame().Get<BotBlackboard>(bot).Number(match.Frame(), BotBlackboardKey("Timer")),
              0.02_fx - kTickSeconds);
}

TEST(BotGraph, ChoosingPointsNeverTouchesTheMapsListsOrGrowsTheHeap) {
    TestMatch match(MapWith(
        R"({"Update": ["ResetTargetPathPoint", "FindNearestPathPoint", "GetNextPathPoint",
                                            "FindNearestPathPoint", "GetNextPathPoint", "SetNearestPoint"]})",
        R"({"Name": "A", "Components": {"PathPoint": {"Type": "Wall", "NextPointGroups": [{"Points": ["@Far", "@Near"]}]}}},
           {"Name": "Far", "Position": [0, 0, 9], "Components": {"PathPoint": {}}},
           {"Name": "Near", "Position": [0, 0, 5], "Components": {"PathPoint": {"Radius": 1}}},)"));
    SimFrame& frame = match.Frame();
    // The first steps may still allocate lists; the heap use measured after them must stay the
    // same through 100 more rounds of choosing points.
    match.Step(2);
    const size_t heapBytes = frame.Heap().UsedBytes();
    match.Step(100);
    EXPECT_EQ(frame.Heap().UsedBytes(), heapBytes);
    EXPECT_EQ(frame.Get<PathHolder>(match.Node("Bot")).NearestPoint, match.Node("Near"));
    EXPECT_EQ(frame.Get<PathHolder>(match.Node("Bot")).PathType, PathType::Wall);

    // Destroying the bot would also release lists that it owned. If it had kept the map's own list
    // of points, A's group would no longer hold its two entries.
    frame.Destroy(match.Node("Bot"));
    match.Step();
    EXPECT_EQ(frame.Resolve(frame.Resolve(frame.Get<PathPoint>(match.Node("A")).NextPointGroups)[0].Points).Count(), 2);
}

TEST(BotGraph, TurningNeverOvershootsAndProbesFindGapsAndWalls) {
    // The target lies along x, a quarter turn from the bot's starting direction. Two floor boxes
    // with a space between them form the gap, and a thin box at height 1 is the wall.
    TestMatch match(MapWith(R"({"Update": ["FindNearestPathPoint", {"RotateToThePoint": {"MaxRotationSpeed": 400}},
        {"If": "HasAbyss", "Then": [{"LogAction": {"LogMessage": "gap"}}]},
        {"If": "CanJumpThrowAbyss", "Then": [{"LogAction": {"LogMessage": "landing"}}]},
        {"If": {"HasForwardObstacle": {"MinAngleToBeObstacle": 60}}, "Then": [{"LogAction": {"LogMessage": "wall"}}]}]})",
                            R"({"Position": [9, 0, 0], "Components": {"PathPoint": {}}},
           {"Box": [1, 1, 1], "At": [[0, -0.5, 0], [3.5, -0.5, 0]]}, {"Box": [0.1, 0.2, 1], "Position": [0.95, 1, 0]},)"));
    auto& path = match.Frame().Get<PathHolder>(match.Node("Bot"));
    match.Step(15);
    EXPECT_NEAR(match.Frame().Get<EntityTransform>(match.Node("Bot")).Rotation.ToEuler().Y.ToDouble(), 90, 0.2);

    // Sets the rays, clears the log and runs one step, so the result holds only what these rays
    // found.
    const auto probe = [&](AbyssRays abyss, ForwardRays forward) {
        path.AbyssRays = abyss;
        path.ForwardRays = forward;
        match.Log.clear();
        match.Step();
        return match.Log;
    };
    EXPECT_THAT(probe(AbyssRays::Nothing, ForwardRays::Nothing), ElementsAre());
    EXPECT_THAT(probe(AbyssRays::_2_Ray, ForwardRays::KneeRay), ElementsAre("gap"));
    // The wall is missed by the knee ray and met by the belly ray, and the landing beyond the gap
    // is reported only with the third abyss ray.
    EXPECT_THAT(probe(AbyssRays::_3_Ray, ForwardRays::BellyRay), ElementsAre("gap", "landing", "wall"));
}

TEST(PathFinder, TakesTheShortestWayAndReportsWhenThereIsNone) {
    // By way of B the route is about 2.2 + 8.1 = 10.3 long, by way of Detour about 12.7 + 9.1 =
    // 21.8. Detour is listed first, so taking the first link found would fail. C has no links,
    // which makes every search from it to another node fail.
    TestMatch match(R"({"Nodes": [
        {"Name": "A", "Components": {"PathPointLite": {"Points": ["@Detour", "@B"]}}},
        {"Name": "Detour", "Position": [9, 0, 9], "Components": {"PathPointLite": {"Points": ["@C"]}}},
        {"Name": "B", "Position": [-1, 0, 2], "Components": {"PathPointLite": {"Points": ["@A", "@C"]}}},
        {"Name": "C", "Position": [0, 0, 10], "Components": {"PathPointLite": {}}}]})");
    SimFrame& frame = match.Frame();
    HeapDictionary<EntityHandle, FixedVector3> nodes;
    HeapList<EntityHandle> path;
    frame.Allocate(nodes);
    frame.Allocate(path);
    for (auto [node, point, pose] : frame.Each<PathPointLite, EntityTransform>())
        frame.Resolve(nodes).Set(node, pose.Position);
    const auto find = [&](const char* from, const char* to) {
        PathFinder::FindPath(frame, match.Node(from), match.Node(to), std::as_const(frame).Resolve(nodes),
                             frame.Resolve(path));
        // Copies the path out, because the next search writes into the same list.
        return std::vector(frame.Resolve(path).begin(), frame.Resolve(path).end());
    };

    EXPECT_THAT(find("A", "C"), ElementsAre(match.Node("B"), match.Node("C")));
    // The start is normally left out of the path, but a search from a node to itself returns that
    // node.
    EXPECT_THAT(find("B", "B"), ElementsAre(match.Node("B")));
    // The list still holds B from the search before, so a failed search has to empty it.
    EXPECT_THAT(find("C", "A"), ElementsAre());
    EXPECT_THAT(match.Log, ElementsAre("Cant find path to the target"));
}

}  // namespace
}  // namespace zovu::simulation
