/*
 * Runs both determinism checks beside a real match, first on ticks that change the frame lawfully
 * and then on one before which a field was altered by hand. Each Compare takes the frame just
 * stepped and the very input it was stepped with.
 */
#include <gmock/gmock.h>

#include "platform/lockstep/session/DeterminismChecks.h"
#include "tests/platform/lockstep/support/ToyGame.h"

namespace zovu::lockstep::toy {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DeterminismChecks, PassAnHonestMatchAndNameAFieldThatChangedOutsideTheTick) {
    Match match(R"({"Nodes": [{"Components": {"Pawn": {}}}]})");
    RollbackCheck rollback(match.Frame, 4);
    RejoinCheck rejoin(match.Assets, match.Frame);

    TickInput input{{PlayerTick{true, 1, {}, Schema().EncodePlayerData(JoinData{})}}};
    // The join data goes with the first tick alone. The step after the loop uses the input left by
    // its last pass, for tick 10.
    for (PackedInput tick = 1; tick < 10; ++tick, input.Players[0] = {true, tick}) {
        match.Context.Step(match.Frame, input);
        rollback.Compare(match.Frame, input);
        rejoin.Compare(match.Frame, input);
    }

    // Written between two ticks, so no input accounts for it.
    match.Frame.FindSingleton<Pawn>()->IsAwake = true;
    match.Context.Step(match.Frame, input);
    const auto namesTheFault =
        ThrowsMessage<Desync>(AllOf(HasSubstr("Tick 10"), HasSubstr("E0.1, component Pawn, field IsAwake")));
    EXPECT_THAT([&] { rollback.Compare(match.Frame, input); }, namesTheFault);
    EXPECT_THAT([&] { rejoin.Compare(match.Frame, input); }, namesTheFault);
}

}  // namespace
}  // namespace zovu::lockstep::toy
