#pragma once

namespace zovu::client {

void RegisterAssets();

}  // namespace zovu::client
