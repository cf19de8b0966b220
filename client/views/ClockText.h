#pragma once

#include <QString>
#include <cstdint>

namespace zovu::client {

/// "01:35", or "01:02:05" from an hour on. Whole days are left out, and a negative time reads "00:00".
QString ClockText(std::int64_t seconds);

}  // namespace zovu::client
