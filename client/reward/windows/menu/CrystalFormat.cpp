/*
 * Writes a crystal amount with at most two decimals and no trailing zeros, and finds the decimal
 * point of the game's language. The rounding works on decimal text, and the sign is added at the
 * end.
 */
#include "client/reward/windows/menu/CrystalFormat.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/engine/text/Localization.h"

namespace zovu::client::reward::windows {

QString FormatCrystals(float value, QChar decimalPoint) {
    if (!std::isfinite(value)) return "0";
    // The longest fixed form of a float has fewer than 50 characters, so it fits and the error
    // code needs no check.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::abs(value), std::chars_format::fixed);
    const std::string shortest(buffer, written.ptr);
    const std::size_t point = shortest.find('.');
    std::string whole = shortest.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : shortest.substr(point + 1);

    // Round the decimal digits themselves, so that what the player would read as ...5 goes up.
    const bool up = fraction.size() > 2 && fraction[2] >= '5';
    fraction.resize(std::min<std::size_t>(fraction.size(), 2), '0');
    // 1.005 becomes "100", and the 5 that was cut raises it to "101", read as 1.01, though the
    // float lies just below 1.005.
    std::string digits = whole + fraction;
    if (up) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        // All digits were nines: 9.996 turns "999" into "000", then "1000", which gives 10.
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i - 1];
        }
    }
    // Split from the end, since a carry may have made the whole part longer.
    whole = digits.substr(0, digits.size() - fraction.size());
    fraction = digits.substr(digits.size() - fraction.size());
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();

    QString text = QString::fromStdString(whole);
    if (!fraction.empty()) text += decimalPoint + QString::fromStdString(fraction);
    // -0.001 rounds to "0" and gets no minus.
    if (std::signbit(value) && text != "0") text.prepend('-');
    return text;
}

QChar CurrentDecimalPoint() {
    const QString point = QLocale(engine::Localization::Instance().Current().Code).decimalPoint();
    return point.isEmpty() ? QChar('.') : point.at(0);
}

}  // namespace zovu::client::reward::windows
