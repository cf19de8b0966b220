#pragma once

namespace zovu::client {

void RegisterKarts();

}  // namespace zovu::client
