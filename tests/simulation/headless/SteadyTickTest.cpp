#include <gmock/gmock.h>

#include "simulation/headless/HeadlessMatch.h"
#include "tests/allocations/AllocationCount.h"
#include "tests/simulation/support/TestMatch.h"

namespace zovu::simulation {
namespace {

/// Past the countdown, with every player under way.
constexpr int kWarmUpTicks = 6 * kTicksPerSecond;
constexpr int kRecordedTicks = 2 * kTicksPerSecond;

class SteadyTickTest : public testing::TestWithParam<std::string> {};

// Every rendered frame may simulate several ticks, on phones: memory for them is set aside once, not on each.
TEST_P(SteadyTickTest, AllocatesNothing) {
    HeadlessMatch match(TestAssets(), GetParam(), 1, kMaxPlayers);
    while (match.Frame().Number() < kWarmUpTicks) match.Step();
    Simulation& simulation = match.Frame().Context();
    SimFrame start(simulation);
    start.CopyFrom(match.Frame());
    std::vector<TickInput> inputs;
    for (int tick = 0; tick < kRecordedTicks; ++tick) inputs.push_back(match.Step());

    // The first pass finds how much scratch memory the stretch needs; the second must make do with it.
    SimFrame frame(simulation);
    size_t allocations = 0;
    for (int pass = 0; pass < 2; ++pass) {
        frame.CopyFrom(start);
        const size_t before = AllocationCount();
        for (const TickInput& input : inputs) {
            simulation.Step(frame, input, TickKind::Verified);
            simulation.Events().Clear();
        }
        allocations = AllocationCount() - before;
    }
    EXPECT_EQ(allocations, 0U);
}

INSTANTIATE_TEST_SUITE_P(Maps, SteadyTickTest, testing::ValuesIn(TestAssets().MapNames()),
                         [](const auto& map) { return map.param; });

}  // namespace
}  // namespace zovu::simulation
