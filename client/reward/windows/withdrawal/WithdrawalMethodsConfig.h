#pragma once

#include <vector>

#include "client/reward/windows/blocks/CurrencyConfig.h"
#include "client/shell/assets/SingletonDataAsset.h"

namespace zovu::client::reward::windows {

/// One payout currency of a method.
struct MethodCurrency {
    /// The currency button's id; sent as the output currency when the currency has no data.
    QString id;
    /// The button's label; stands for code and symbol when the currency has no data.
    QString name;
    /// The id of a currency of `CurrencyConfig`, or empty for none.
    QString currencyData;
    ZOVU_RECORD(MethodCurrency, id, name, currencyData)

    /// Its currency of the catalogue, or null.
    const CurrencySO* Data(const CurrencyConfig* currencies) const {
        return currencies && !currencyData.isEmpty() ? currencies->GetCurrencyById(currencyData) : nullptr;
    }
};

/// One account input of a method.
struct WithdrawalField {
    /// The value's key in the request's fields and in the server's error map.
    QString key;
    /// Terms.
    QString label;
    QString placeholder;
    /// "number", "email", "password", "phone", or anything else for plain text.
    QString type;
    /// "phone", "card", or empty for none.
    QString format;
    bool required = false;
    /// A regular expression that the raw value must match; empty takes any value that is not empty.
    QString validation;
    ZOVU_RECORD(WithdrawalField, key, label, placeholder, type, format, required, validation)
};

struct WithdrawalMethod {
    /// Matched against the server's method codes, sent as the method id, and the key of history rows.
    QString id;
    /// A term.
    QString name;
    /// An icon's name.
    QString icon;
    bool enabled = true;
    std::vector<WithdrawalField> fields;
    /// The name of extra content under the details, such as "PayeerWithdrawalPrefabView"; empty for none.
    QString additionalPrefab;
    /// The first is the default.
    std::vector<MethodCurrency> supportedCurrencies;
    bool allowCurrencySelection = false;
    ZOVU_RECORD(WithdrawalMethod, id, name, icon, enabled, fields, additionalPrefab, supportedCurrencies,
                allowCurrencySelection)
};

/// The payout methods, in the order of their rows; content/resources/WithdrawalMethodsConfig.json.
struct WithdrawalMethodsConfig : SingletonDataAsset<WithdrawalMethodsConfig> {
    std::vector<WithdrawalMethod> withdrawalMethods;
    ZOVU_RECORD(WithdrawalMethodsConfig, withdrawalMethods)

    /// The first method of exactly that id, or null.
    const WithdrawalMethod* GetMethodById(const QString& id) const {
        if (id.isEmpty()) return nullptr;
        for (const WithdrawalMethod& method : withdrawalMethods) {
            if (method.id == id) return &method;
        }
        return nullptr;
    }
};

}  // namespace zovu::client::reward::windows
