#pragma once

namespace zovu::client {

void RegisterAudio();

}  // namespace zovu::client
