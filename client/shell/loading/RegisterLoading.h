#pragma once

namespace zovu::client {

void RegisterLoading();

}  // namespace zovu::client
