#pragma once

namespace zovu::client {

void RegisterSave();

}  // namespace zovu::client
