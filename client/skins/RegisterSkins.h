#pragma once

namespace zovu::client {

void RegisterSkins();

}  // namespace zovu::client
