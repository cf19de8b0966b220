/*
 * Turns a day's numbers into localized terms and formats the crystal totals shown with the list.
 */
#include "client/reward/windows/history/HistoryItemView.h"

#include <QLocale>
#include <charconv>
#include <cmath>

#include "client/reward/windows/menu/CrystalFormat.h"
#include "platform/engine/text/Localization.h"

namespace zovu::client::reward::windows {

using namespace engine;

void HistoryItemView::Setup(const QString& date, int adsCount, float crystalsCount) {
    Date = Term::Literal(date);
    Ads = Term("History.DayAds").With("ADS_COUNT", adsCount);
    Crystals = Term("History.DayCrystals").With("CRYSTALS_COUNT", FormatCrystals(crystalsCount, CurrentDecimalPoint()));
}

QString FormatCrystalsTotal(float value, QChar decimalPoint) {
    // NaN and infinities read as zero too.
    if (value == 0 || !std::isfinite(value)) return "0";
    if (value >= 1) return QString::number(value, 'f', 2).replace('.', decimalPoint);
    // Without a precision, to_chars writes the fewest digits that read back as the same float, so
    // 0.05f gives "0.05". The longest such text of a float fits in 64 characters.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return QString::fromLatin1(buffer, written.ptr - buffer).replace('.', decimalPoint);
}

}  // namespace zovu::client::reward::windows
