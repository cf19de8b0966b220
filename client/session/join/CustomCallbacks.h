#pragma once

#include <string>

#include "platform/engine/core/ErrorWatch.h"
#include "platform/engine/scene/Component.h"

namespace zovu::lockstep {
class SimGame;
}

namespace zovu::client {

/// Reports what goes wrong in a match to the analytics: every error in the log, and a session that has diverged.
class CustomCallbacks : public engine::Component {
public:
    static void OnGameResync(const lockstep::SimGame& game);
    static void OnChecksumError(const std::string& message, int frameCount);

private:
    void OnUpdate() override;

    engine::ErrorWatch errors_;
};

}  // namespace zovu::client
