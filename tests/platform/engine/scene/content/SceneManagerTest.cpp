/*
 * Loads scenes and prefabs that the fixture writes as JSON, and checks what gets created, when a
 * held load swaps the scenes and how faulty files are reported. Lamp adds a line to the shared
 * Journal from its create and destroy hooks, so the order of those hooks can be compared as text.
 * TakeJournal empties the journal, which keeps earlier events out of the next comparison. A
 * requested load is followed by Step before its outcome is checked.
 */
#include "platform/engine/scene/World.h"
#include "platform/engine/scene/content/ComponentRegistry.h"
#include "platform/engine/scene/content/Prefab.h"
#include "platform/engine/scene/content/SceneManager.h"
#include "tests/support/ApplicationTest.h"

namespace zovu::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Journal : Singleton<Journal> {
    std::vector<std::string> Lines;
};

class Lamp : public Component {
public:
    struct Settings {
        int Watts = 40;
        ZOVU_RECORD(Settings, Watts)
    };

    explicit Lamp(Settings settings) : watts_(settings.Watts) {}

private:
    void OnCreate() override { Note("create"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const char* hook) const {
        // Gives lines such as "create Bright 100": the hook, the object's name and the watts.
        Journal::Instance().Lines.push_back(fmt::format("{} {} {}", hook, Object().Name(), watts_));
    }

    int watts_;
};

class SceneManagerTest : public ApplicationTest {
protected:
    SceneManagerTest() : ApplicationTest(Content::Empty) {
        ZOVU_REGISTER_COMPONENT(Lamp);
        // The desk's lamp has no settings and so keeps the default of 40 watts. The drawer starts
        // inactive, which holds back its lamp's create hook.
        WriteContent("prefabs/props/Desk.json", R"({"Position": [0, 1, 0], "Components": {"Lamp": {}},
            "Children": [{"Name": "Drawer", "Active": false, "Components": {"Lamp": {"Watts": 5}}}]})");
        // Overrides the name, scale and watts; the position and the drawer still come from the
        // prefab.
        WriteContent("scenes/Office.json", R"({"Children": [
            {"Prefab": "props/Desk", "Name": "Bright", "Scale": 2, "Components": {"Lamp": {"Watts": 100}}}]})");
        // The child has no name of its own; the journal lists it as "Lamp".
        WriteContent("scenes/Hall.json", R"({"Children": [{"Components": {"Lamp": {}}}]})");
    }

    // Hands over the lines and leaves an empty list behind in one step.
    static std::vector<std::string> TakeJournal() { return std::exchange(Journal::Instance().Lines, {}); }

    SceneManager& scenes_ = SceneManager::Instance();
};

TEST_F(SceneManagerTest, AnInstanceOverridesItsPrefabAndLeavesItUnchanged) {
    scenes_.Load("Office");
    Step();
    const SceneObject& bright = FindComponent<Lamp>()->Object();
    // The prefab's height of 1 plus the up vector doubled by the instance's scale makes 3.
    EXPECT_EQ(bright.ToWorld(kUp), QVector3D(0, 3, 0));

    // A second, plain instance shows that the overrides stayed with the first: it is named Desk
    // and has 40 watts. Only this one's drawer is activated, so just one "create Drawer 5"
    // appears.
    Instantiate("props/Desk").Find("Drawer")->SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("create Bright 100", "create Desk 40", "create Drawer 5"));
}

TEST_F(SceneManagerTest, AHeldSceneReplacesTheOthersOnlyWhenAllowed) {
    scenes_.Load("Office");
    scenes_.Load("Hall", LoadSceneMode::Additive);
    Step();
    // The additive load leaves the first scene active.
    EXPECT_EQ(scenes_.ActiveSceneName(), "Office");
    TakeJournal();

    const auto load = scenes_.Load("Hall");
    // The load may prepare everything but must wait at kReady, however many frames pass, with the
    // old scenes still in place.
    load->AllowActivation = false;
    Step(5);
    EXPECT_EQ(load->Progress, SceneLoad::kReady);
    EXPECT_TRUE(scenes_.IsLoaded("Office"));

    load->AllowActivation = true;
    Step();
    EXPECT_TRUE(load->IsDone);
    EXPECT_EQ(scenes_.ActiveSceneName(), "Hall");
    // Both loaded scenes go, the additive Hall included, and their objects are destroyed before
    // the new ones are created.
    EXPECT_THAT(TakeJournal(), ElementsAre("destroy Bright 100", "destroy Lamp 40", "create Lamp 40"));
}

TEST_F(SceneManagerTest, ABadSceneNamesItsFaultAndChangesNothing) {
    // A prefab that contains itself would expand without end, so it has to be refused.
    WriteContent("prefabs/Loop.json", R"({"Children": [{"Prefab": "Loop"}]})");
    scenes_.Load("Hall");
    // Each pair holds the text of a scene and a part of the message it must cause. The message
    // leads from the file through the fields to the fault.
    const std::pair<const char*, const char*> cases[]{
        {R"({"Components": {"Lamp": {"Watts": "many"}}})", "scenes/Bad.json: Components.Lamp.Watts: expected"},
        {R"({"Children": [{"Components": {"Torch": {}}}]})", "Children[0].Components.Torch: expected the name of"},
        {R"({"Postion": [0, 0, 0]})", "Postion"},
        {R"({"Prefab": "Nothing"})", "Prefab: expected the name of a file"},
        {R"({"Prefab": "Loop"})", "prefabs/Loop.json: Children[0].Prefab: expected a prefab that does not contain"},
        {"{", "scenes/Bad.json"},
    };
    for (const auto& [text, error] : cases) {
        WriteContent("scenes/Bad.json", text);
        // Drops the errors of the round before, so that exactly one error per case can be
        // demanded.
        log_.Clear();
        const auto load = scenes_.Load("Bad");
        Step();
        // A failed load also counts as done, so code that waits for IsDone does not hang.
        EXPECT_TRUE(load->Failed && load->IsDone);
        EXPECT_THAT(log_.Errors(), ElementsAre(HasSubstr(error)));
        EXPECT_EQ(scenes_.ActiveSceneName(), "Hall");
    }
}

}  // namespace
}  // namespace zovu::engine
