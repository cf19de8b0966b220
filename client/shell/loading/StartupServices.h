#pragma once

#include "client/shell/loading/LoadingLog.h"
#include "platform/engine/async/Task.h"

namespace zovu::client {

/// The steps that bring the shared services up before a scene loads. The cloud comes first, so that the others
/// already see the saved game.
class StartupServices : public QObject {
public:
    explicit StartupServices(LoadingLog log) : log_(log) {}

    void CheckDebugConsole() const;

    /// Reads the saved game only the first time: later it would undo newer local progress.
    engine::Task<> InitializeCloud();
    engine::Task<> InitializePreferences();
    engine::Task<> InitializeWallet();
    engine::Task<> InitializeSettings();

private:
    LoadingLog log_;
    bool isFirstLoad_ = true;
};

}  // namespace zovu::client
