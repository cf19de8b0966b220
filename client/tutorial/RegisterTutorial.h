#pragma once

namespace zovu::client {

void RegisterTutorial();

}  // namespace zovu::client
