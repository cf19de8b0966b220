#include "platform/lockstep/session/OfflineTickSource.h"

#include <algorithm>

#include "platform/lockstep/session/SimGame.h"

namespace zovu::lockstep {
namespace {

/// After a longer stall the match goes on where it stood, since nobody else is waiting.
constexpr Ticks kMaxCatchUp{15};

}  // namespace

void OfflineTickSource::Advance(SimGame& game, SessionTime elapsed, const InputPoll& pollInput) {
    game.SetLocalPlayer(PlayerSlot(0));
    unspent_ = std::min<SessionTime>(unspent_ + elapsed, kMaxCatchUp);
    for (; unspent_ >= Ticks(1); unspent_ -= Ticks(1)) {
        game.Verify({{game.TakeLocalTick(pollInput())}});
        game.Predict({});
    }
}

float OfflineTickSource::TickProgress() const {
    return std::chrono::duration<float, Ticks::period>(unspent_).count();
}

}  // namespace zovu::lockstep
