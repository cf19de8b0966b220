#pragma once

#include "client/shell/currency/SO_NumberFormatSettings.h"

namespace zovu::client {

/// An amount of Steal cash as labels show it: "$1.5K".
inline QString CashText(std::int64_t amount) {
    return "$" + SO_NumberFormatSettings::Instance().GetFormattedText(amount);
}

}  // namespace zovu::client
