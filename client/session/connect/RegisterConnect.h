#pragma once

namespace zovu::client {

void RegisterConnect();

}  // namespace zovu::client
