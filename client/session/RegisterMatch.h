#pragma once

namespace zovu::client {

/// Lets content name what every match is made of.
void RegisterMatch();

}  // namespace zovu::client
