#pragma once

#include "platform/engine/async/Task.h"
#include "platform/engine/core/Application.h"

namespace zovu::client {

/// A clock that the player cannot move by changing the device's date. It starts from the device's UTC time, is set
/// by a web server's Date header, and advances in fixed steps of game time: it stands still during a pause.
class ServerTimeManager : public QObject, public engine::Singleton<ServerTimeManager> {
public:
    ServerTimeManager();

    /// UTC, in 100-ns ticks.
    std::int64_t ServerTimeTicks() const { return ticks_; }

    /// Asks the server, and takes the device's time if that fails. Each scene does so once, which also makes up for
    /// the pauses so far.
    void Synchronize();

private:
    engine::Task<> Fetch();
    void Advance();

    std::int64_t ticks_;
    double unsteppedSeconds_ = 0;
    engine::Task<> fetch_;
};

}  // namespace zovu::client
