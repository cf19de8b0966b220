#pragma once

namespace zovu::client {

void RegisterShop();

}  // namespace zovu::client
