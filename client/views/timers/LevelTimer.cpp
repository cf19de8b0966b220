/*
 * Adds up frame times and signals when the whole seconds change; the runner's timer does so only
 * between its player's appearance and finish.
 */
#include "client/views/timers/LevelTimer.h"

#include "client/session/character/PlayerViewProvider.h"
#include "platform/engine/core/Time.h"

namespace zovu::client {

using namespace engine;
using namespace std::chrono;

int LevelTimer::Seconds() const {
    return static_cast<int>(duration_cast<seconds>(value_).count());
}

void LevelTimer::Tick() {
    value_ += round<milliseconds>(duration<double>(Time::Delta()));
    // The exchange stores the new second while comparing the old one, so a frame that leaps from
    // 1.9 to 4.1 seconds emits once, with 4.
    if (std::exchange(announcedSeconds_, Seconds()) != Seconds()) emit OnTimerTick(Seconds());
}

void ZovuRunnerTimer::OnCreate() {
    auto& player = Object().Scene().Require<PlayerViewProvider>();
    // A player who is already there may have been announced before the connection below exists.
    if (player.GetPlayerView()) Activate();
    connect(&player, &PlayerViewProvider::OnPlayerInstantiated, this, &ZovuRunnerTimer::Activate);
    connect(&player, &PlayerViewProvider::OnFinish, this, &ZovuRunnerTimer::Deactivate);
}

void ZovuRunnerTimer::OnUpdate() {
    if (isActive_) Tick();
}

}  // namespace zovu::client

#include "moc_LevelTimer.cpp"
