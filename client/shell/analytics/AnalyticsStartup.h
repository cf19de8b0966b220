#pragma once

namespace zovu::client {

/// Brings the analytics service up. Runs once, before the first scene.
struct AppMetricaActivator {
    static void Activate();
};

/// Brings the attribution service up. Runs once, before the first scene.
struct TenjinInitializer {
    static void Initialize();
};

}  // namespace zovu::client
