#pragma once

namespace zovu::simulation {

/// Adds `Tick/`, `FrameCopy/` and `Rollback8/` for each map that the content has.
void RegisterMatchBenchmarks();

}  // namespace zovu::simulation
