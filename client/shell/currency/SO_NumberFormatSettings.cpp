/*
 * Turns numbers into short text and seconds into units of time.
 */
#include "client/shell/currency/SO_NumberFormatSettings.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/text/Localization.h"

namespace zovu::client {

QString SO_NumberFormatSettings::GetFormattedText(std::int64_t value) const {
    const QString sign = value < 0 ? "-" : "";
    // Negating as unsigned also works for the lowest 64-bit value, which has no positive
    // counterpart.
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : value;
    const QString digits = QString::number(magnitude);
    // Searching from the end finds the largest fitting suffix, which relies on the ascending
    // order. An exponent of 3 needs at least 4 digits.
    const auto suffix = std::find_if(SuffixDataList.rbegin(), SuffixDataList.rend(),
                                     [&](const SuffixData& data) { return data.MinExponent < digits.size(); });
    if (value == 0 || suffix == SuffixDataList.rend()) return sign + digits;

    // With a divisor exponent of 3, 1500 becomes 150 hundredths, then "1.50", then "1.5".
    const double hundredths = std::round(static_cast<double>(magnitude) / std::pow(10.0, suffix->DivisorExponent - 2));
    QString text = QString::number(hundredths / 100, 'f', 2);
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
    return sign + text.replace(u'.', engine::Localization::Instance().Locale().decimalPoint()) + suffix->Suffix;
}

std::array<int, 4> SO_NumberFormatSettings::GetFormattedTime(int seconds) {
    // 90061 seconds give 1, 1, 25 and 1: the hours are not reduced by the day.
    return {seconds % 60, seconds % 3600 / 60, seconds / 3600, seconds / 86400};
}

}  // namespace zovu::client
