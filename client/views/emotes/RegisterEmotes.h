#pragma once

namespace zovu::client {

void RegisterEmotes();

}  // namespace zovu::client
