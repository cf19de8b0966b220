/*
 * Checks how a player's input is packed, mirrored and read back. The first tests call the
 * direction helpers and InputHolder directly with chosen values. The last one runs a whole match,
 * because a button's pressed and released flags depend on what was held in the tick before.
 */
#include <gmock/gmock.h>

#include "simulation/schema/Input.h"
#include "simulation/schema/movement/InputHolder.h"
#include "tests/simulation/support/TestMatch.h"

namespace zovu::simulation {
namespace {

using namespace MovementDirectionHelper;

TEST(InputTest, DirectionsPackToTheirBytesWhateverTheirLength) {
    // Byte 0 is kept for no direction at all. {0, 40} shows that only the angle is packed and the
    // length is lost.
    const std::pair<FixedVector2, int> cases[] = {
        {{0, 0}, 0}, {{1, 0}, 128}, {{-1, 0}, 255}, {{0, -1}, 64}, {{0, 40}, 191}};
    for (const auto& [direction, packed] : cases) EXPECT_EQ(PackDirectionToByte(direction), packed);
    EXPECT_EQ(UnpackDirectionFromByte(0), FixedVector2{});
    // Byte 128 was packed from {1, 0} but unpacks with a Y below zero, so a round trip isn't
    // exact.
    EXPECT_LT(UnpackDirectionFromByte(128).Y, 0);
}

TEST(InputTest, InvertingSwapsForwardAndBackwardOnly) {
    for (int packed = 0; packed <= UINT8_MAX; ++packed) {
        const FixedVector2 direction = UnpackDirectionFromByte(packed);
        const FixedVector2 inverted = UnpackDirectionFromByte(InvertPackedDirection(packed));
        // Compared with a tolerance for that reason, for all 256 bytes including 0.
        EXPECT_LT((inverted - FixedVector2{direction.X, -direction.Y}).Length(), 0.01_fx) << packed;
    }
}

TEST(InputTest, SteeringHasADeadZone) {
    InputHolder holder;
    // A sideways 0.05 is too small to steer, while the full -1 still counts as backward.
    holder.SetInput({0.05_fx, -1}, false, false);
    EXPECT_THAT(std::tuple(holder.WantsLeft(), holder.WantsRight(), holder.Backward()),
                testing::FieldsAre(false, false, true));
    holder.SetInput({-1, 1}, false, false);
    EXPECT_THAT(std::tuple(holder.WantsLeft(), holder.WantsRight(), holder.Backward()),
                testing::FieldsAre(true, false, false));
}

TEST(InputTest, AButtonIsPressedAndReleasedForOneTickEach) {
    TestMatch match("{}");
    const PlayerSlot player(4);
    match.Connect(player);
    const Input& input = GetPlayerInput(match.Frame(), player);

    // Sprint is held for two ticks, and only the first may report it as pressed.
    for (const bool isFirstTick : {true, false}) {
        match.Hands(player).HoldSprint();
        match.Step();
        EXPECT_THAT(input.Sprint, testing::FieldsAre(true, isFirstTick, false));
        EXPECT_FALSE(input.Jump.IsDown || input.ChargeAttack.IsDown);
    }
    // Nothing is held in this step, which is what makes it the release tick.
    match.Step();
    EXPECT_THAT(input.Sprint, testing::FieldsAre(false, false, true));
    EXPECT_THROW(GetPlayerInput(match.Frame(), PlayerSlot(kMaxPlayers)), SimError);
}

}  // namespace
}  // namespace zovu::simulation
