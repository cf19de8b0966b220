#pragma once

#include <benchmark/benchmark.h>

/// One tick of a small obstacle course, done alike on our physics and on Bullet, so that speeds can be given as ratios
/// that hold on any machine: 500 static boxes, characters that run and jump, bodies that never sleep, and rays.
namespace zovu::yardstick {

inline constexpr int kWarmupTicks = 120;
/// Both scenes time the same ticks, so that the ratio compares like with like and an instruction count repeats.
inline constexpr int kMeasuredTicks = 2000;

inline constexpr int kCharacters = 6;
inline constexpr int kCharacterCircle = 15;
inline constexpr int kRunSpeed = 6;
inline constexpr int kJumpSpeed = 8;
inline constexpr int kBodies = 20;
inline constexpr int kBodyCircle = 12;
inline constexpr int kRaysPerTick = 50;
inline constexpr int kRayLength = 20;

inline bool IsTimeToJump(int tick, int character) {
    return (tick + 15 * character) % 90 == 0;
}
inline bool IsTimeToKick(int tick, int body) {
    return (tick + 6 * body) % 120 == 0;
}

struct Activity {
    int Jumps = 0;
    int RayHits = 0;
};

/// A scene is made with its number of bodies, and has `Tick(tick, activity)`, and `IsOnCourse()` to say that nothing
/// has fallen off. Measured with more bodies, it shows the cost of one more.
template <class Scene, int Bodies = kBodies>
void Measure(benchmark::State& state) {
    Scene scene(Bodies);
    Activity activity;
    int tick = 0;
    while (tick < kWarmupTicks) scene.Tick(tick++, activity);
    for (auto _ : state) scene.Tick(tick++, activity);

    // A scene that fell through its floor, or stood still, would time as misleadingly cheap.
    if (!scene.IsOnCourse() || activity.Jumps == 0 || activity.RayHits == 0)
        state.SkipWithError("The scene fell apart");
    state.counters["jumps"] = activity.Jumps;
    state.counters["rayHits"] = activity.RayHits;
}

}  // namespace zovu::yardstick
