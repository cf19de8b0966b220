#pragma once

namespace zovu::client {

/// With the checkpoints, the timers and the result screens, which the other modes use too.
void RegisterCourses();

}  // namespace zovu::client
