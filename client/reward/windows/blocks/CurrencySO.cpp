/*
 * Converts between numbers and the text shown or typed for them. Amounts are cut first, then
 * written by FormatFixed and given their symbol by WithSymbol.
 */
#include "client/reward/windows/blocks/CurrencySO.h"

#include <QLocale>
#include <cmath>

#include "client/reward/windows/menu/CrystalFormat.h"
#include "platform/engine/text/Localization.h"

namespace zovu::client::reward::windows {

QString FormatShort(float value) {
    return value == 0 ? QString("0") : FormatCrystals(value, CurrentDecimalPoint());
}

std::optional<double> ParseDecimal(const QString& text) {
    QString number = text.trimmed();
    const QChar point = CurrentDecimalPoint();
    // Both separators end up as a point: with a decimal comma, "12,5" and "12.5" both give 12.5.
    if (point != '.') number.replace(point, '.');
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

QString FormatFixed(double value, int decimals) {
    // Infinity and NaN are written as zero, and a negative count of decimals as none.
    QString text = QString::number(std::isfinite(value) ? value : 0.0, 'f', std::max(0, decimals));
    const QChar point = CurrentDecimalPoint();
    if (point != '.') text.replace('.', point);
    return text;
}

QString CurrencySO::WithSymbol(const QString& number) const {
    return symbolBefore ? symbol + number : number + symbol;
}

QString CurrencySO::FormatAmount(float amount) const {
    // In 32-bit floats, as the totals are computed.
    const float scale = std::pow(10.0f, static_cast<float>(std::max(0, decimalPlaces)));
    // The floor also lowers negative amounts: with two decimals, -1.231 becomes -123.1, then -124,
    // and reads as -1.24.
    const float cut = std::floor(amount * scale) / scale;
    return WithSymbol(FormatFixed(cut, decimalPlaces));
}

QString CurrencySO::FormatBaseUnit() const {
    return WithSymbol(FormatFixed(baseUnitMultiplier, exRateDecimalPlaces));
}

}  // namespace zovu::client::reward::windows
