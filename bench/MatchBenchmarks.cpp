#include "bench/MatchBenchmarks.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <benchmark/benchmark.h>

#include "platform/lockstep/session/Snapshot.h"
#include "simulation/headless/HeadlessMatch.h"
#include "simulation/headless/steal/StealScript.h"
#include "simulation/schema/match/GameInitData.h"
#include "tests/allocations/AllocationCount.h"

namespace zovu::simulation {
namespace {

/// Past the countdown, and before the shortest match is decided.
constexpr int kWarmUpTicks = 6 * kTicksPerSecond;
constexpr int kRecordedTicks = 10 * kTicksPerSecond;
constexpr int kRollbackTicks = 8;

AssetDatabase& Assets() {
    static AssetDatabase assets(GameSchema(), DefaultContentFolder());
    return assets;
}

/// A stretch of a six-player match that is played over and over, so that the scripts' own work is not measured.
class Replay {
public:
    explicit Replay(std::string_view map)
        : match_(Assets(), map, 1, kMaxPlayers), start_(Context()), frame_(Context()) {
        if (InitDataOf(match_.Frame()).GameMode == GameMode::Steal) FillBases();
        while (match_.Frame().Number() < kWarmUpTicks) match_.Step();
        start_.CopyFrom(match_.Frame());
        for (int tick = 0; tick < kRecordedTicks; ++tick) inputs_.push_back(match_.Step());
        Rewind();
    }

    Simulation& Context() { return match_.Frame().Context(); }
    const SimFrame& Frame() const { return frame_; }

    void Advance() {
        Step(frame_, TickKind::Verified);
        if (frame_.Number() + kRollbackTicks == start_.Number() + kRecordedTicks) Rewind();
    }
    void Step(SimFrame& frame, TickKind kind) {
        Context().Step(frame, inputs_[frame.Number() - start_.Number()], kind);
        Context().Events().Clear();
    }

private:
    /// The heaviest that Steal gets.
    void FillBases() {
        for (const PlayerSlot player : kPlayerSlots) {
            match_.Join(player, std::make_unique<StealScript>(player, SimRandom::FromSeed(player.Index()),
                                                              StealSave::FullBase));
        }
    }
    void Rewind() { frame_.CopyFrom(start_); }

    HeadlessMatch match_;
    SimFrame start_;
    SimFrame frame_;
    std::vector<TickInput> inputs_;
};

void Tick(benchmark::State& state, const std::string& map) {
    Replay replay(map);
    const size_t allocationsBefore = AllocationCount();
    for (auto _ : state) replay.Advance();
    const auto allocations = static_cast<double>(AllocationCount() - allocationsBefore);
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
}

/// As an earlier match of the process does: once a block of a frame heap's size has been freed, the allocator places
/// later ones back to back rather than each on pages of its own, so the copy is measured as a second match meets it.
void FreeAHeapSizedBlock() {
    auto* block = new std::byte[4 << 20];
    benchmark::DoNotOptimize(block);
    delete[] block;
}

/// Microseconds for a plain memcpy of `bytes` between two blocks that start on a page each.
double MemcpyMicroseconds(size_t bytes) {
    constexpr size_t kPage = 4096;
    constexpr int kCopies = 2000;
    const size_t size = (bytes + kPage - 1) / kPage * kPage;
    std::unique_ptr<std::byte, decltype(&std::free)> from(static_cast<std::byte*>(std::aligned_alloc(kPage, size)),
                                                          &std::free);
    std::unique_ptr<std::byte, decltype(&std::free)> to(static_cast<std::byte*>(std::aligned_alloc(kPage, size)),
                                                        &std::free);
    std::memset(from.get(), 1, size);
    std::memset(to.get(), 0, size);
    const auto start = std::chrono::steady_clock::now();
    for (int copy = 0; copy < kCopies; ++copy) {
        std::memcpy(to.get(), from.get(), bytes);
        benchmark::ClobberMemory();
    }
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / kCopies;
}

/// `memcpy_us` is the time of a plain memcpy of the same bytes, measured after the loop.
void FrameCopy(benchmark::State& state, const std::string& map) {
    FreeAHeapSizedBlock();
    Replay replay(map);
    SimFrame copy(replay.Context());
    for (auto _ : state) {
        copy.CopyFrom(replay.Frame());
        benchmark::ClobberMemory();
    }
    const size_t heapBytes = copy.Heap().UsedBytes();
    state.counters["heap_bytes"] = static_cast<double>(heapBytes);
    state.counters["snapshot_bytes"] = static_cast<double>(Snapshot::Write(copy).size());
    state.counters["memcpy_us"] = MemcpyMicroseconds(heapBytes);
}

void Rollback8(benchmark::State& state, const std::string& map) {
    Replay replay(map);
    SimFrame predicted(replay.Context());
    for (auto _ : state) {
        predicted.CopyFrom(replay.Frame());
        for (int tick = 0; tick < kRollbackTicks; ++tick) replay.Step(predicted, TickKind::Predicted);

        state.PauseTiming();
        replay.Advance();
        state.ResumeTiming();
    }
}

}  // namespace

void RegisterMatchBenchmarks() {
    const std::pair<const char*, decltype(&Tick)> kinds[] = {
        {"Tick/", Tick}, {"FrameCopy/", FrameCopy}, {"Rollback8/", Rollback8}};
    for (const auto& [prefix, function] : kinds) {
        for (const std::string& map : Assets().MapNames()) {
            benchmark::RegisterBenchmark((prefix + map).c_str(), function, map)->Unit(benchmark::kMicrosecond);
        }
    }
}

}  // namespace zovu::simulation
