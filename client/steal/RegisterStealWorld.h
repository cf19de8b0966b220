#pragma once

namespace zovu::client {

void RegisterStealWorld();

}  // namespace zovu::client
