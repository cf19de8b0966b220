#pragma once

#include "client/shell/assets/SingletonDataAsset.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

/// content/resources/YookassaSettings.json. The credentials are the service's to check; they never go into the log.
struct YookassaSettings : SingletonDataAsset<YookassaSettings> {
    /// The payment endpoint, ".../yookassa/payment.php".
    QString ServerUrl;
    /// Whether a confirmation link for the fast payment system opens in the browser rather than in the service's
    /// screens.
    bool OpenConfirmationInBrowser = false;
    /// Receives the receipt when the buyer gives no address.
    QString DefaultEmail;
    QString ShopId;    // 6 digits
    QString AppKey;    // "live_" and 43 characters
    QString ClientId;  // 32 lower-case letters and digits
    ZOVU_RECORD(YookassaSettings, ServerUrl, OpenConfirmationInBrowser, DefaultEmail, ShopId, AppKey, ClientId)
};

}  // namespace zovu::client
