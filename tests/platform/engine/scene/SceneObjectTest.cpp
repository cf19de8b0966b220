/*
 * Checks the life of scene objects: the order of component hooks, searches by class, placement
 * under a parent, and singletons. Probe writes a line into a shared trace for each hook, Step runs
 * the frames, and TakeTrace hands over what has gathered and leaves the trace empty for the next
 * stretch. The other component classes exist to be searched for or claimed.
 */
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneSingleton.h"
#include "tests/support/ApplicationTest.h"

namespace zovu::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

MATCHER_P3(IsAt, x, y, z, "") {
    return arg.distanceToPoint(QVector3D(x, y, z)) < 1e-4f;
}

class Probe : public Component {
public:
    Probe(std::string name, Trace& trace, int order = 0) : name_(std::move(name)), trace_(trace), order_(order) {}

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    int UpdateOrder() const override { return order_; }

    void Note(const std::string& hook) { trace_.push_back(name_ + " " + hook); }

    std::string name_;
    // Held by reference, so the trace must outlive the probe.
    Trace& trace_;
    int order_;
};

// Claims the instance as it is created, which is the moment when a second copy finds the place
// taken.
class Director : public Component, public SceneSingleton<Director> {
    void OnCreate() override { ClaimInstance(); }
};

class Marked : public Component {};
class FirstMarked : public Marked {};
class SecondMarked : public Marked {};
class Unmarked : public Component {};

class SceneObjectTest : public ApplicationTest {
protected:
    // Destroys the objects while trace_ still exists. The base class's destructor would run after
    // the members are gone, and the probes' last hooks would write into a dead trace.
    ~SceneObjectTest() override { RestartApplication(); }

    Trace TakeTrace() { return std::exchange(trace_, {}); }

    Trace trace_;
};

TEST_F(SceneObjectTest, HooksRunInOrderAndOnlyWhileActive) {
    SceneObject& root = SceneObject::Create("Root");
    root.SetActive(false);
    root.Add<Probe>("a", trace_);
    const QPointer child = &root.CreateChild("Child");
    // The lower order puts b before a in start, update and late update, but create and enable
    // still go from parent to child.
    child->Add<Probe>("b", trace_, -1);
    Step();
    EXPECT_THAT(TakeTrace(), IsEmpty());

    root.SetActive(true);
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("a create", "b create", "a enable", "b enable", "b start", "a start",
                                         "b update", "a update", "b late", "a late"));

    child->Destroy();
    // A destroyed object is out of reach for searches at once, although its destroy hook waits
    // until the end of the frame.
    EXPECT_EQ(root.Find("Child"), nullptr);
    EXPECT_EQ(FindComponents<Probe>(Inactive::Include).size(), 1u);
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("b disable", "a update", "a late", "b destroy"));
    EXPECT_TRUE(child.isNull());

    RestartApplication();
    EXPECT_THAT(TakeTrace(), ElementsAre("a disable", "a destroy"));
}

TEST_F(SceneObjectTest, SearchesFindClassesThatCameOrFilledSinceTheLastSearch) {
    SceneObject& object = SceneObject::Create("Object");
    object.Add<Unmarked>();
    // Makes FirstMarked known before SecondMarked, which decides the order in the last search, and
    // leaves it empty again after the step.
    object.Add<FirstMarked>().Destroy();
    Step();
    EXPECT_THAT(FindComponents<Marked>(), IsEmpty());

    Marked& second = object.Add<SecondMarked>();
    EXPECT_THAT(FindComponents<Marked>(), ElementsAre(&second));

    // The classes keep the order of their first making, whenever a search first meets them.
    Marked& first = object.Add<FirstMarked>();
    EXPECT_THAT(FindComponents<Marked>(), ElementsAre(&first, &second));
    EXPECT_EQ(FindComponents<Unmarked>().size(), 1u);
}

TEST_F(SceneObjectTest, PlacementFollowsTheParentInALeftHandedWorld) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = parent.CreateChild("Child");
    child.SetLocalPosition({0, 0, 1});
    EXPECT_THAT(child.Position(), IsAt(0, 0, 1));

    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(Euler(0, 90, 0));
    parent.SetLocalScale(kOne * 2);
    // The scale makes (0, 0, 1) into (0, 0, 2), the turn of 90 degrees takes +z to +x, and the
    // parent's place adds 10.
    EXPECT_THAT(child.Position(), IsAt(12, 0, 0));

    child.SetParent(nullptr, Keep::World);
    EXPECT_THAT(child.LocalPosition(), IsAt(12, 0, 0));
    EXPECT_THAT(child.LocalScale(), IsAt(2, 2, 2));
    EXPECT_THAT(child.Forward(), IsAt(1, 0, 0));

    child.LookAt({12, -5, -5});
    // The target lies 5 below and 5 behind, so looking down is a positive pitch.
    EXPECT_NEAR(EulerAngles(child.Rotation()).x(), 45, 1e-3);
    // Turns about z, then x, then y: right goes to up, to forward and back to right. Another order
    // would end elsewhere.
    EXPECT_THAT(Euler(90, 90, 90) * kRight, IsAt(1, 0, 0));
    EXPECT_THROW(parent.SetParent(&parent.CreateChild("Loop")), std::logic_error);
}

TEST_F(SceneObjectTest, ASingletonSurvivesItsSceneAndALaterCopyDestroysItself) {
    Director& first = Director::FindOrCreate();
    EXPECT_TRUE(SceneObject::Create("Copy").Add<Director>().IsDestroyed());
    // The scene goes with its objects, yet the first Director and its object must outlast it.
    App().GetWorld().ActiveScene().Destroy();
    Step();
    EXPECT_EQ(Director::Instance(), &first);
    EXPECT_EQ(first.Object().Name(), "Director");
}

}  // namespace
}  // namespace zovu::engine
