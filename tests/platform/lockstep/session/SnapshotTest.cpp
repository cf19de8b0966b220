/*
 * Checks that a frame written to bytes and read into another match behaves like the one it came
 * from, and that damaged or contradictory bytes are refused. The donor is brought into an
 * irregular state first, while the joiner stays as its map made it, so anything the snapshot
 * leaves out shows as a difference. Checksums tell whether two frames differ, and DiffFrames tells
 * where.
 */
#include <gmock/gmock.h>

#include "platform/lockstep/session/FrameDiff.h"
#include "platform/lockstep/session/Snapshot.h"
#include "tests/platform/lockstep/support/ToyGame.h"

namespace zovu::lockstep::toy {
namespace {

// The three gaps take the entity places 0 to 2 and the hero place 3. The hero's bag lists the gaps
// by a pattern, which gives handles inside a list inside a list.
constexpr const char* kMap = R"({"Nodes": [
    {"Name": "Gap", "Components": {}, "Repeat": {"Count": 3}},
    {"Name": "Hero", "Components": {
        "Pawn": {"Name": "Hero", "Config": {}}, "Ride": {"CaseName": "HORSE", "Horse": 3},
        "Bag": {"Pockets": [{"Things": ["@Gap*"]}, {}], "Weights": [{"Key": "@Hero", "Value": 2}]}}}]})";

class SnapshotTest : public testing::Test {
protected:
    // Entities are destroyed before and after a tick that adds a pawn, which leaves free places
    // and handles to entities that are gone, and a number is drawn from the random generator. A
    // reader that restored just the living entities would miss all this.
    SnapshotTest() {
        donor_.Frame.Destroy(donor_.Frame.Entities().At(1));
        donor_.Context.Step(donor_.Frame, {{PlayerTick{}, {true, 7, {}, Schema().EncodePlayerData(JoinData{"Ann"})}}});
        donor_.Frame.Destroy(donor_.Frame.Entities().At(0));
        donor_.Frame.Random().NextBits();
    }

    Match donor_{kMap};
    Match joiner_{kMap};
};

TEST_F(SnapshotTest, AFrameThatWasReadGoesOnExactlyLikeItsDonor) {
    Snapshot::Read(Snapshot::Write(donor_.Frame), joiner_.Frame);
    EXPECT_EQ(joiner_.Frame.PlayerData<JoinData>(PlayerSlot(1))->Name, "Ann");

    for (Match* match : {&donor_, &joiner_}) {
        // A new entity takes its place from the restored bookkeeping, so a mistake there makes the
        // two frames part here.
        match->Frame.Add<Marker>(match->Frame.Create());
        match->Context.Step(match->Frame, {{PlayerTick{}, {true, 2}}});
        // This tick brings no join data, so the record must have come through from the earlier
        // one.
        EXPECT_NE(match->Frame.PlayerData<JoinData>(PlayerSlot(1)), nullptr);
    }
    EXPECT_EQ(Snapshot::Checksum(joiner_.Frame), Snapshot::Checksum(donor_.Frame));
    EXPECT_THAT(DiffFrames(joiner_.Frame, donor_.Frame), testing::IsEmpty());
}

TEST_F(SnapshotTest, AChangedFieldChangesTheChecksumAndIsNamedByTheDiff) {
    SimFrame copy(donor_.Context);
    copy.CopyFrom(donor_.Frame);
    const EntityHandle hero = copy.First<Bag>();
    // Clears one handle two lists deep, in the heap and not in the component itself.
    copy.Resolve(copy.Resolve(copy.Get<Bag>(hero).Pockets)[0].Things)[2] = {};

    EXPECT_NE(Snapshot::Checksum(copy), Snapshot::Checksum(donor_.Frame));
    const std::vector<FrameDifference> differences = DiffFrames(donor_.Frame, copy);
    ASSERT_EQ(differences.size(), 1u);
    // The third handle in the bag's first pocket is the gap in place 2. The donor's value is named
    // first, as its frame is the first argument.
    EXPECT_EQ(differences[0].ToString(), "entity E3.1, component Bag, field Pockets[0].Things[2]: E2.1 against none");
}

TEST_F(SnapshotTest, ADictionaryThatHoldsAKeyTwiceIsRefused) {
    // No system can make such a frame, so the second entry goes onto the heap behind the dictionary's back.
    const HeapOffset weights = donor_.Frame.Get<Bag>(donor_.Frame.First<Bag>()).Weights.Offset;
    const auto weight = donor_.Frame.Heap().Collection(weights);
    // With a single entry present, copying it is sure to give the same key twice.
    ASSERT_EQ(weight.Count, 1u);
    std::memcpy(donor_.Frame.Heap().AppendTo(weights), donor_.Frame.Heap().At<std::byte>(weight.Data),
                weight.ElementSize);

    const Bytes before = Snapshot::Write(joiner_.Frame);
    EXPECT_THROW(Snapshot::Read(Snapshot::Write(donor_.Frame), joiner_.Frame), DecodeError);
    // The dictionary is refused before anything of the joiner's frame has changed.
    EXPECT_EQ(Snapshot::Write(joiner_.Frame), before);
}

TEST_F(SnapshotTest, DamagedBytesAreRefusedWithoutATraceOrGiveAWellFormedFrame) {
    const Bytes good = Snapshot::Write(donor_.Frame);
    const Bytes before = Snapshot::Write(joiner_.Frame);
    // Cuts the bytes off at every third length, from nothing at all upwards. No such beginning may
    // pass for a whole snapshot.
    for (size_t size = 0; size < good.size(); size += 3) {
        EXPECT_THROW(Snapshot::Read({good.data(), size}, joiner_.Frame), DecodeError);
    }
    // Has to be checked before the next loop, where some damaged bytes are accepted and do replace
    // the joiner's frame.
    EXPECT_EQ(Snapshot::Write(joiner_.Frame), before);

    int refused = 0;
    for (size_t position = 0; position < good.size(); ++position) {
        Bytes damaged = good;
        // Inverts seven bits of one byte. Where that gives another lawful value the read succeeds,
        // and the frame must then survive being written and read again.
        damaged[position] ^= 0x7F;
        try {
            Snapshot::Read(damaged, joiner_.Frame);
        } catch (const DecodeError&) {
            ++refused;
            continue;
        }
        EXPECT_NO_THROW(Snapshot::Read(Snapshot::Write(joiner_.Frame), joiner_.Frame)) << position;
    }
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace zovu::lockstep::toy
