#pragma once

#include <QString>
#include <optional>

#include "platform/engine/storage/Record.h"

namespace zovu::client::reward::windows {

/// One payout currency: how its amounts and the base unit of its exchange-rate line are written.
struct CurrencySO {
    QString id;
    /// As the server writes it in its rates and as a withdrawal sends it, such as "USD".
    QString code;
    QString displayName;
    QString symbol;
    /// An icon's name; nothing reads it yet.
    QString icon;
    bool symbolBefore = true;
    int exRateDecimalPlaces = 2;
    int decimalPlaces = 2;
    /// The size of the unit that the exchange-rate line speaks of: 100 reads "per 100 units".
    float baseUnitMultiplier = 1;

    ZOVU_RECORD(CurrencySO, id, code, displayName, symbol, icon, symbolBefore, exRateDecimalPlaces, decimalPlaces,
                baseUnitMultiplier)

    /// The amount cut toward minus infinity, never rounded, to `decimalPlaces` and written with exactly that many,
    /// with the language's decimal separator and the symbol on its side: 12.349 reads "$12.34".
    QString FormatAmount(float amount) const;
    /// `baseUnitMultiplier` with `exRateDecimalPlaces` decimals and the symbol.
    QString FormatBaseUnit() const;

private:
    QString WithSymbol(const QString& number) const;
};

/// A number with at most two decimals and no trailing zeros, as the crystal counter writes it, with the language's
/// separator; exactly 0 reads "0".
QString FormatShort(float value);
/// A typed number: finite and decimal, in the language's format or with a point; none for anything else.
std::optional<double> ParseDecimal(const QString& text);
/// A number written with `decimals` decimals, rounded, with the language's separator.
QString FormatFixed(double value, int decimals);

}  // namespace zovu::client::reward::windows
