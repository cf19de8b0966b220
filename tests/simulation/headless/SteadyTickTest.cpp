#include <cstdlib>
#include <new>

#include <gmock/gmock.h>

#include "simulation/headless/HeadlessMatch.h"
#include "tests/simulation/support/TestMatch.h"

namespace {

thread_local size_t allocationCount = 0;

}  // namespace

// Counts every allocation of this program, so that a test can tell whether a stretch of work made any.
void* operator new(size_t size) {
    ++allocationCount;
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (!memory) throw std::bad_alloc();
    return memory;
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t /*size*/) noexcept {
    std::free(memory);
}

// The sanitizers pair each allocation with its release, so whatever comes from malloc here goes back to free here.
void* operator new(size_t size, const std::nothrow_t& /*tag*/) noexcept {
    ++allocationCount;
    return std::malloc(size == 0 ? 1 : size);
}

void operator delete(void* memory, const std::nothrow_t& /*tag*/) noexcept {
    std::free(memory);
}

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
        const size_t before = allocationCount;
        for (const TickInput& input : inputs) {
            simulation.Step(frame, input, TickKind::Verified);
            simulation.Events().Clear();
        }
        allocations = allocationCount - before;
    }
    EXPECT_EQ(allocations, 0U);
}

INSTANTIATE_TEST_SUITE_P(Maps, SteadyTickTest, testing::ValuesIn(TestAssets().MapNames()),
                         [](const auto& map) { return map.param; });

}  // namespace
}  // namespace zovu::simulation
