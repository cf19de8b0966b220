#pragma once

#include "platform/lockstep/session/TickSource.h"

namespace zovu::lockstep {

/// A match on this device alone: the player has slot 0, and every tick is verified at once.
class OfflineTickSource final : public TickSource {
public:
    void Advance(SimGame& game, SessionTime elapsed, const InputPoll& pollInput) override;
    float TickProgress() const override;

private:
    SessionTime unspent_{};
};

}  // namespace zovu::lockstep
