#pragma once

namespace zovu::client {

void RegisterLevelStart();

}  // namespace zovu::client
