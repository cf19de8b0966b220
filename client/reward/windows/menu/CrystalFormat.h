#pragma once

#include <QString>

namespace zovu::client::reward::windows {

/// A balance with at most two decimals, rounded half away from zero on its shortest decimal form (2.675 gives 2.68),
/// without trailing zeros.
QString FormatCrystals(float value, QChar decimalPoint = '.');

/// The decimal separator of the language the player chose.
QChar CurrentDecimalPoint();

}  // namespace zovu::client::reward::windows
