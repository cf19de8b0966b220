#pragma once

#include <map>

#include "platform/engine/core/Application.h"
#include "platform/engine/storage/Preferences.h"
#include "platform/engine/storage/Record.h"

namespace zovu::services {

/// What the local services offer.
struct LocalSettings {
    struct DeviceAccount {
        QString Id;
        QString Name;
        ZOVU_RECORD(DeviceAccount, Id, Name)
    };

    QString SandboxUrl;
    /// Other addresses of the same sandbox, which services may be set to use (a backup, a test address).
    std::vector<QString> SandboxAliases;
    /// The audience of the saved games' ID tokens.
    QString SavedGamesAudience;
    /// Relative to the program's folder.
    QString SandboxCertificate;
    std::vector<DeviceAccount> Accounts;
    /// What the install link carried.
    QString DeferredDeepLink;

    double AdRevenue = 0;  // US dollars for one impression.
    /// "USD", "RUB"; empty for the currency of the device's locale.
    QString StoreCurrency;
    /// By product, then by currency. The store does not know a product that has no price in its currency.
    std::map<QString, std::map<QString, double>> StorePrices;

    ZOVU_RECORD(LocalSettings, SandboxUrl, SandboxAliases, SavedGamesAudience, SandboxCertificate, Accounts,
                DeferredDeepLink, AdRevenue, StoreCurrency, StorePrices)
};

/// What the device, rather than the game, remembers: chosen accounts, owned products, its id.
struct DeviceMemory : engine::Preferences, engine::Singleton<DeviceMemory> {
    DeviceMemory() : Preferences(engine::App().DataPath("device.json")) {}

    void Remember(const QString& key, const QString& value) {
        SetString(key, value);
        Save();
    }
};

}  // namespace zovu::services
