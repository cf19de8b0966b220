/*
 * Runs a toy game's frame through the life of its entities, components and heap collections, and
 * through building entities from templates in map content. Most of the tests share a fixture that
 * owns a fresh match and works on its frame. Adding or removing a pawn leaves a line in the
 * testimony kept by the match's context, so a test can check which signals were sent, and in what
 * order. Problems that do not stop the simulation are looked for in the match's log instead.
 */
#include <gmock/gmock.h>

#include "platform/lockstep/frame/SimFrame.h"
#include "platform/lockstep/frame/assets/EntityTemplate.h"
#include "platform/lockstep/frame/systems/PlayerConnectionSystem.h"
#include "tests/platform/lockstep/support/ToyGame.h"

namespace zovu::lockstep::toy {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SimFrameTest : public testing::Test {
protected:
    // Gives the entity a named pawn; the name is what later identifies it in the testimony.
    EntityHandle AddPawn(std::string_view name) {
        const EntityHandle entity = frame_.Create();
        frame_.Add(entity, Pawn{.Name = FixedString32(name)});
        return entity;
    }
    // Lines read "+name" for an added pawn and "-name" for a removed one, in the order of the
    // signals.
    std::vector<std::string>& Testified() { return match_.Context.Extension<Testimony>().Lines; }

    Match match_;
    // Refers into match_, so it must stay declared after it: members are initialized in the order
    // of their declaration.
    SimFrame& frame_ = match_.Frame;
};

TEST_F(SimFrameTest, StaleAndNullHandlesAreSafeAndNeverNameANewEntity) {
    const EntityHandle old = AddPawn("old");
    frame_.Destroy(old);
    const EntityHandle reused = AddPawn("new");
    // Without this the test would prove little: the old handle must point at the slot that the new
    // pawn now uses, so that only the version tells them apart.
    ASSERT_EQ(reused.Index, old.Index);

    // A stale handle, the null handle, an index beyond the capacity, and a version of 0 on an
    // ordinary index.
    for (const EntityHandle handle : {old, EntityHandle{}, EntityHandle{kMaxEntities + 5, 1}, EntityHandle{9, 0}}) {
        EXPECT_FALSE(frame_.Exists(handle));
        EXPECT_EQ(frame_.Find<Pawn>(handle), nullptr);
        EXPECT_FALSE(frame_.Remove<Pawn>(handle));
        EXPECT_THROW(frame_.Get<Pawn>(handle), SimError);
        EXPECT_THROW(frame_.Add<Marker>(handle), SimError);
        // Must do nothing for such a handle; the check after the loop would fail if the stale one
        // took the new pawn with it.
        frame_.Destroy(handle);
    }
    EXPECT_TRUE(frame_.Has<Pawn>(reused));
}

// The second Add returns the component already there, and Set overwrites it without a signal. The
// removal then reports the value of that moment, hence "-third" after "+first".
TEST_F(SimFrameTest, AddKeepsAndSetReplacesAndOnlyTheFirstIsSignalled) {
    const EntityHandle entity = AddPawn("first");
    EXPECT_EQ(frame_.Add(entity, Pawn{.Name = FixedString32("second")}).Name.View(), "first");
    EXPECT_EQ(frame_.Set(entity, Pawn{.Name = FixedString32("third")}).Name.View(), "third");
    frame_.Remove<Pawn>(entity);
    EXPECT_THAT(Testified(), ElementsAre("+first", "-third"));
}

TEST_F(SimFrameTest, ALoopMayDestroyAndCreateWhileItHoldsReferences) {
    std::vector<EntityHandle> pawns;
    for (int i = 0; i < 100; ++i) pawns.push_back(AddPawn(std::to_string(i)));

    int visited = 0;
    for (auto [entity, pawn] : frame_.Each<Pawn>()) {
        if (entity.Index >= 100) break;
        // Destroys the pawn ahead of the loop as well as the current one, so the loop must skip
        // it: it visits 0, 2, 4 and so on up to 98, which makes 50 visits.
        frame_.Destroy(pawns[entity.Index + 1]);
        frame_.Destroy(entity);
        // Creates twenty entities for the two destroyed, so storage is reused and grows during the
        // loop. They have no pawn and so are not visited.
        for (int i = 0; i < 20; ++i) frame_.Add<EntityTransform>(frame_.Create());
        // Reads through the reference after its entity was destroyed; the name must still be the
        // old one. On the third visit visited is 2 and the name "4".
        EXPECT_EQ(pawn.Name.View(), std::to_string(2 * visited++));
    }
    EXPECT_EQ(visited, 50);
    EXPECT_FALSE(frame_.First<Pawn>());
}

TEST_F(SimFrameTest, ARemovalHandlerMayDestroyTheEntityThatIsBeingDestroyed) {
    const EntityHandle entity = AddPawn("twice");
    // Has the toy game's removal handler destroy the entity a second time, from within the first
    // destruction.
    frame_.Get<Pawn>(entity).IsAwake = true;
    frame_.Destroy(entity);
    EXPECT_THAT(Testified(), ElementsAre("+twice", "-twice"));
    // The slot is freed once: it comes back with its version raised by two, as after a single
    // destruction.
    EXPECT_EQ(frame_.Create(), (EntityHandle{entity.Index, entity.Version + 2}));
}

TEST_F(SimFrameTest, CollectionsGrowAndAreFreedAtAnyDepthWithTheirComponent) {
    const auto churn = [&] {
        const EntityHandle entity = frame_.Create();
        // Starts with room for one pocket, so adding twenty forces the list to grow.
        const auto pockets = frame_.Allocate(frame_.Add<Bag>(entity).Pockets, 1);
        for (uint32_t i = 0; i < 20; ++i) {
            Pocket pocket;
            frame_.Allocate(pocket.Things).Add({i, 1});
            // Copies the pocket, not its things: the copy refers to the same inner list, as the
            // check of pocket 19 shows.
            pockets.Add(pocket);
        }
        EXPECT_EQ(frame_.Resolve(pockets[19].Things)[0].Index, 19u);
        EXPECT_THROW(pockets[20], SimError);
        frame_.Destroy(entity);
        // Used bytes are read only after a step has followed the destruction.
        match_.Context.Step(frame_, {});
        return frame_.Heap().UsedBytes();
    };
    // The first round sets the mark. A list left behind at either depth would make a later round
    // end above it.
    const size_t afterFirst = churn();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(churn(), afterFirst);
}

TEST_F(SimFrameTest, ADisabledSystemGetsNoSignalsAndStaysDisabledInACopy) {
    frame_.DisableSystem<WitnessSystem>();
    // Disabling a system that the game does not run is logged, not thrown.
    frame_.DisableSystem<IdleSystem>();
    AddPawn("unseen");
    EXPECT_THAT(Testified(), testing::IsEmpty());
    EXPECT_THAT(match_.Log, ElementsAre("System 'IdleSystem' is not in the system list"));

    SimFrame copy(match_.Context);
    copy.CopyFrom(frame_);
    EXPECT_FALSE(copy.IsSystemEnabled<WitnessSystem>());
    EXPECT_TRUE(copy.IsSystemEnabled<PlayerConnectionSystem>());
}

// Each faulty value costs only itself, and the log lines follow the order of the fields. The Boat
// template then takes over the Thing's ride and corrects only its case name.
TEST(EntityTemplate, ReportsWhatItCannotMaterializeAndBuildsTheRest) {
    Match match(R"({"Assets": {"Thing": {"Type": "EntityTemplate", "Components": {
        "Pawn": {"Name": "Пятнадцать букв и ещё"},
        "Ride": {"CaseName": "Boat", "Boat": [1, 2]},
        "Bag": {"Straps": ["@."], "Pockets": [{"Things": [0, 1, 2]}, {"Things": []}],
                "Weights": [{"Key": 1, "Value": 5}, {"Key": "@.", "Value": 6}]}}},
        "Boat": {"Base": "Thing", "Components": {"Ride": {"CaseName": "BOAT"}, "Bag": null, "Pawn": null}}}})");
    SimFrame& frame = match.Frame;
    const auto create = [&](const char* name) {
        return frame.Create(RefTo(*match.Assets.FindNamed<EntityTemplate>(name)));
    };

    const EntityHandle thing = create("Toy/Thing");
    const Bag& bag = frame.Get<Bag>(thing);
    const auto things = frame.Resolve(frame.Resolve(bag.Pockets)[0].Things);
    // Number 1 in the content stands for the entity being built, 0 for none. Number 2 names no
    // entity here, so it becomes null and is logged.
    EXPECT_THAT(std::vector(things.begin(), things.end()), ElementsAre(EntityHandle{}, thing, EntityHandle{}));
    EXPECT_FALSE(frame.Resolve(bag.Pockets)[1].Things);
    // One element was given for two places; the other stays null.
    EXPECT_THAT(bag.Straps, ElementsAre(thing, EntityHandle{}));
    // Key 1 and key "@." both mean the entity itself, so the second entry is dropped and the first
    // value, 5, stays.
    EXPECT_EQ(frame.Resolve(bag.Weights).Count(), 1);
    EXPECT_EQ(*frame.Resolve(bag.Weights).Find(thing), 5);
    // The name is cut between letters, not bytes: 14 Cyrillic letters of two bytes and two spaces
    // make 30 bytes, and the next letter would need two more.
    EXPECT_EQ(frame.Get<Pawn>(thing).Name.View(), "Пятнадцать букв ");
    // "Boat" does not match the case name "BOAT", so no case is chosen.
    EXPECT_EQ(frame.Get<Ride>(thing).Case, 0);
    EXPECT_THAT(match.Log, ElementsAre(HasSubstr("cut to fit"), HasSubstr("unknown union field"),
                                       HasSubstr("1 elements for an array of 2"), HasSubstr("Scene entity 2"),
                                       HasSubstr("repeats a key")));

    const Ride& ride = frame.Get<Ride>(create("Toy/Boat"));
    EXPECT_EQ(ride.Case, 2);
    // The values come from the base, whose ride had them under an unknown case name.
    EXPECT_EQ(ride.Boat, (FixedVector2{1, 2}));
}

}  // namespace
}  // namespace zovu::lockstep::toy
