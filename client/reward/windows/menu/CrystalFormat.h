#pragma once

#include <QString>

namespace zovu::client::reward::windows {

/// A balance with at most two decimals, rounded half away from zero on its shortest decimal form (2.675 gives 2.68),
/// without trailing zeros.
QString FormatCrystals(float value, QChar decimalPoint = '.');

/// The balance as a counter shows it, with the current language's decimal point.
QString CrystalsCounterText(float value);

}  // namespace zovu::client::reward::windows
