#pragma once

#include <vector>

#include "client/reward/windows/blocks/CurrencySO.h"
#include "client/shell/assets/SingletonDataAsset.h"

namespace zovu::client::reward::windows {

/// The payout currencies; content/resources/CurrencyConfig.json.
struct CurrencyConfig : SingletonDataAsset<CurrencyConfig> {
    std::vector<CurrencySO> availableCurrencies;
    ZOVU_RECORD(CurrencyConfig, availableCurrencies)

    /// The first currency whose code equals `code` in any letter case; null for an empty code or none found.
    const CurrencySO* GetCurrencyByCode(const QString& code) const;
    /// The same on `id`.
    const CurrencySO* GetCurrencyById(const QString& id) const;
    std::vector<CurrencySO> GetAllCurrencies() const { return availableCurrencies; }
};

}  // namespace zovu::client::reward::windows
