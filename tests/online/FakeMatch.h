#pragma once

#include <deque>

#include "tests/online/FakeRelay.h"
#include "tests/online/ScriptedPeer.h"

namespace zovu::relay {

/// Scripted peers on a fake relay. A peer's index is its device on the network.
class FakeMatch : public FakeRelay {
public:
    explicit FakeMatch(PeerGame game, NetworkConditions conditions = {}, uint64_t seed = 1)
        : FakeRelay(conditions, seed), game_(std::move(game)) {}

    /// A peer that has not connected yet. Each brings a seed of its own.
    ScriptedPeer& Add() {
        const int index = static_cast<int>(Peers.size());
        ScriptedPeer& peer =
            Peers.emplace_back(game_, "Peer" + std::to_string(index), Network.GetDialer(index), Network.GetClock());
        peer.Content.Config.Seed = 100 + index;
        FrameLoops.emplace_back([&peer] { peer.Update(); });
        return peer;
    }

    /// Returns whether the peer got to play.
    bool Join(ScriptedPeer& peer) {
        peer.Connect();
        return RunUntilPlaying(peer);
    }

    /// A peer that plays. Throws if it does not get to.
    ScriptedPeer& Join() {
        if (!Join(Add())) throw std::runtime_error(Peers.back().Name + " did not get into the match");
        return Peers.back();
    }

    bool RunUntilPlaying(const ScriptedPeer& peer, Time limit = std::chrono::seconds(30)) {
        return RunUntil([&] { return peer.IsPlaying(); }, limit);
    }

    /// Cuts a peer off, and runs until it has noticed.
    void Drop(int index) {
        Network.Cut(index);
        RunUntil([&] { return Peers[index].Client->State() == ClientState::Disconnected; });
    }

    std::deque<ScriptedPeer> Peers;

private:
    PeerGame game_;
};

}  // namespace zovu::relay
