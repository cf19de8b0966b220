#pragma once

namespace zovu::client {

void RegisterWeapons();

}  // namespace zovu::client
