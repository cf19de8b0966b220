#pragma once

namespace zovu::client {

void RegisterPayment();

}  // namespace zovu::client
