/*
 * Loads small maps from JSON and checks what they become. The first test follows prefabs, repeats,
 * parameters and node names through to colliders, entities and settings. The second feeds faulty
 * maps to one database and expects errors that tell an author where the fault is and what would be
 * right.
 */
#include <gmock/gmock.h>

#include "platform/lockstep/frame/assets/SceneMap.h"
#include "tests/platform/lockstep/support/ToyGame.h"

namespace zovu::lockstep::toy {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Static colliders are numbered in the order written out: A's steps are 0 and 1, B's are 2 and 3,
// and the sphere has none. Entities count likewise: A's door and bag are 0 and 1, B's are 2 and 3.
TEST(SceneMap, WritesOutPrefabsAndRepeatsAndResolvesNamesFromTheNearestScope) {
    Match match(R"({
      "Assets": {"Fast": {"Type": "Tuning", "Speed": 2.5, "Paint": ["Red", "Blue"]}},
      "Prefabs": {"House": {"Parameters": {"Owner": "nobody"}, "Children": [
        {"Name": "Step", "Box": [1, 1, 1], "Position": [0, 0, 2], "Repeat": {"Count": 2, "Step": [0, 1, 0]}},
        {"Sphere": 1, "Collider": false},
        {"Name": "Door", "Components": {"Pawn": {"Name": "$Owner", "Config": {"Base": "Fast", "Lives": 3}}}},
        {"Components": {"Bag": {"Straps": ["@Door", "@A/Door"]}}}]}},
      "Nodes": [{"Name": "A", "Prefab": "House"},
                {"Name": "B", "Prefab": "House", "With": {"Owner": "Bo"}, "Position": [10, 0, 0], "Rotation": [0, 180, 0]}],
      "Settings": {"Colliders": ["@B/Step*", "@A/Step1"], "Stops": {"ForEach": "@*/Step1", "Position": "@."}}})");

    const auto& settings = dynamic_cast<const Tuning&>(*match.Frame.Map().UserAsset);
    // The pattern "@B/Step*" gives 2 and 3, then "@A/Step1" gives 1: the list keeps the order of
    // the references, not of the scene.
    EXPECT_THAT(settings.Colliders, ElementsAre(2, 3, 1));
    ASSERT_EQ(settings.Stops.size(), 2u);
    // Step1 lies at (0, 1, 2) in the house. B's half turn makes that (0, 1, -2), and its position
    // adds 10 along X.
    EXPECT_EQ(settings.Stops[1].Position, (FixedVector3{10, 1, -2}));

    const auto entity = [&](int slot) { return match.Frame.Entities().At(slot); };
    // Within B, "@Door" finds B's own door, while "@A/Door" reaches into the other house.
    EXPECT_THAT(match.Frame.Get<Bag>(entity(3)).Straps, ElementsAre(entity(2), entity(0)));
    // A gives no owner and gets the parameter's default; B replaces it.
    EXPECT_EQ(match.Frame.Get<Pawn>(entity(0)).Name.View(), "nobody");
    EXPECT_EQ(match.Frame.Get<Pawn>(entity(2)).Name.View(), "Bo");

    const Tuning& config = match.Frame.Asset(match.Frame.Get<Pawn>(entity(2)).Config);
    // Speed and paint come from the base "Fast"; only the lives are given in place.
    EXPECT_EQ(config.Speed, 2.5_fx);
    EXPECT_EQ(config.Lives, 3);
    // Paint is a set of flags, so Red and Blue combine into one number.
    EXPECT_EQ(static_cast<int>(config.Paint), 5);
    EXPECT_THAT(match.Log, testing::IsEmpty());
}

TEST(SceneMap, AnErrorNamesTheFileTheFieldAndWhatWasExpectedAndLoadsNothing) {
    const struct {
        const char* Json;
        // A path to the field, with indices for list elements. For the negative speed the path
        // ends at Settings, and the message goes on with the field's name.
        const char* Field;
        const char* Expected;
    } cases[] = {
        {R"({"Nodes": [)", "", "parse error"},
        {R"({"Node": []})", "Node", "only the fields"},
        {R"({"Settings": {"Sped": 1}})", "Settings.Sped", "Speed, Paint"},
        {R"({"Settings": {"Speed": "fast"}})", "Settings.Speed", "a number"},
        {R"({"Settings": {"Speed": -1}})", "Settings: Speed", "0 or more"},
        {R"({"Settings": {"Lives": 256}})", "Settings.Lives", "8 unsigned bits"},
        {R"({"Settings": {"Paint": "Pink"}})", "Settings.Paint", "Red, Green, Blue"},
        {R"({"Settings": {"Next": "Slow"}})", "Settings.Next", "the name of an asset"},
        {R"({"Settings": {"Next": {"Type": "EntityTemplate"}}})", "Settings.Next", "a Tuning"},
        {R"({"Settings": {"Curve": [[1, 0], [0, 1]]}})", "Settings.Curve", "order of time"},
        {R"({"Settings": {"Colliders": ["@Gone"]}})", "Settings.Colliders[0]", "the name of a node"},
        {R"({"Assets": {"A": {"Base": "A"}}})", "Assets.A", "its own base"},
        {R"({"Nodes": [{"Box": [1, 1]}]})", "Nodes[0].Box", "3 numbers"},
        {R"({"Nodes": [{"Components": {"Marker": {}}}]})", "Components.Marker", "a component that content may give"},
        {R"({"Nodes": [{"Components": {"Pawn": {"IsAwake": true}}}]})", "Pawn.IsAwake", "(Name, Config)"},
        {R"({"Prefabs": {"P": {"Children": [{"Prefab": "P"}]}}, "Nodes": [{"Prefab": "P"}]})", "Prefabs.P", "itself"},
    };
    // One database takes all the cases under the same map name, so anything kept from a failed
    // load would get in the way of the next.
    AssetDatabase assets(Schema(), "no-content");
    for (const auto& each : cases) {
        EXPECT_THAT([&] { assets.AddMap("Bad", each.Json); },
                    ThrowsMessage<ContentError>(
                        AllOf(HasSubstr("maps/Bad.json"), HasSubstr(each.Field), HasSubstr(each.Expected))))
            << each.Json;
    }
    // The name is still free after all those failures, and a map may leave out every section.
    EXPECT_NO_THROW(assets.AddMap("Bad", "{}"));
}

}  // namespace
}  // namespace zovu::lockstep::toy
