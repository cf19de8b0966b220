// Feeds the readers of everything that another player sends: commands, join data and snapshots.

#include "platform/lockstep/session/Snapshot.h"
#include "simulation/headless/HeadlessMatch.h"

namespace {

using namespace zovu::simulation;

struct RunningMatch {
    RunningMatch() {
        for (int tick = 0; tick < 5 * kTicksPerSecond; ++tick) Match.Step();
        Good = Snapshot::Write(Match.Frame());
    }

    AssetDatabase Assets{GameSchema(), DefaultContentFolder()};
    HeadlessMatch Match{Assets, "Plunderpop", 1, 2};
    SimFrame Frame{Match.Frame().Context()};
    Bytes Good;
};

/// Random bytes hardly ever get past a snapshot's first field, so they are laid over a good one.
Bytes Damaged(Bytes snapshot, ByteSpan damage) {
    for (; damage.size() >= 4; damage = damage.subspan(4)) {
        snapshot[(damage[0] << 16 | damage[1] << 8 | damage[2]) % snapshot.size()] = damage[3];
    }
    return snapshot;
}

void Play(SimFrame& frame, const PlayerTick& first) {
    frame.Context().Step(frame, {{first, {true}}});
    frame.Context().Step(frame, {{PlayerTick{true}, {true}}});
    frame.Context().Events().Clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static RunningMatch running;
    const Bytes bytes(data, data + size);
    SimFrame& frame = running.Frame;

    // Nothing that a player sends may make a system throw.
    frame.CopyFrom(running.Match.Frame());
    Play(frame, {.IsPresent = true, .Command = bytes});
    Play(frame, {.IsPresent = true, .PlayerData = bytes});

    // A forged snapshot is refused, or at worst ends the match with an error.
    try {
        Snapshot::Read(Damaged(running.Good, bytes), frame);
        Play(frame, {.IsPresent = true});
    } catch (const std::exception&) {
        frame.Context().Events().Clear();
    }
    return 0;
}
