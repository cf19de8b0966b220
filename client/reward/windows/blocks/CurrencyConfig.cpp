/*
 * Looks up payout currencies by code or id through one shared linear search.
 */
#include "client/reward/windows/blocks/CurrencyConfig.h"

namespace zovu::client::reward::windows {

namespace {

// The result points into the given list, so it holds only until that list changes. The empty test
// keeps an entry with a blank key from matching.
template <class Key>
const CurrencySO* FindBy(const std::vector<CurrencySO>& currencies, const QString& wanted, Key key) {
    if (wanted.isEmpty()) return nullptr;
    for (const CurrencySO& currency : currencies) {
        if (key(currency).compare(wanted, Qt::CaseInsensitive) == 0) return &currency;
    }
    return nullptr;
}

}  // namespace

const CurrencySO* CurrencyConfig::GetCurrencyByCode(const QString& code) const {
    return FindBy(availableCurrencies, code, [](const CurrencySO& currency) { return currency.code; });
}

const CurrencySO* CurrencyConfig::GetCurrencyById(const QString& id) const {
    return FindBy(availableCurrencies, id, [](const CurrencySO& currency) { return currency.id; });
}

}  // namespace zovu::client::reward::windows
