#pragma once

namespace zovu::client {

void RegisterToasts();

}  // namespace zovu::client
