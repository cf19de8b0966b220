#include "tests/online/FakeRelay.h"

namespace zovu::relay {
namespace {

/// A little off the tick, so that frames meet ticks in every phase.
constexpr Time kFrameTime(16'600);
constexpr int kRelayUpdatesPerFrame = 4;

}  // namespace

FakeRelay::FakeRelay(NetworkConditions conditions, uint64_t seed, RelaySettings settings) : Network(conditions, seed) {
    // The relay's clock starts later than the clients', since no two real ones agree.
    Network.Advance(std::chrono::hours(1));
    settings.Log = [this](const std::string& line) { Log.push_back(line); };
    Server.emplace(std::move(settings), Network.GetClock());
    Server->AddListener(Network.Listen({"127.0.0.1", kDefaultPort}));
}

void FakeRelay::Run(Time duration) {
    RunUntil([] { return false; }, duration);
}

bool FakeRelay::RunUntil(const std::function<bool()>& condition, Time limit) {
    for (const Time end = Network.Now() + limit; Network.Now() < end; RunFrame()) {
        if (condition()) return true;
    }
    return condition();
}

std::unique_ptr<Transport> FakeRelay::DialByHand(int device, const std::vector<ClientMessage>& messages) {
    auto line = Network.GetDialer(device)({.Server = {"127.0.0.1", kDefaultPort}});
    for (const ClientMessage& message : messages) line->Send(kDialledConnection, Encode(message), Delivery::Reliable);
    return line;
}

void FakeRelay::RunFrame() {
    for (int step = 0; step < kRelayUpdatesPerFrame; ++step) {
        Network.Advance(kFrameTime / kRelayUpdatesPerFrame);
        if (Server) Server->Update();
    }
    for (const auto& frame : FrameLoops) frame();
}

}  // namespace zovu::relay
