/*
 * Keeps one receipt address under a single preferences key, so a new address replaces the one
 * before.
 */
#include "client/shop/payment/YookassaEmailProvider.h"

#include "client/shell/save/PrefsManager.h"

namespace zovu::client {

QString YookassaEmailProvider::GetEmail() {
    return PrefsManager::GetString(kSaveKey);
}

void YookassaEmailProvider::SetEmail(const QString& email) {
    PrefsManager::SetString(kSaveKey, email);
}

}  // namespace zovu::client
