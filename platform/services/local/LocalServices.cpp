#include "platform/services/local/LocalServices.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/engine/net/HttpsClient.h"
#include "platform/engine/storage/Content.h"
#include "platform/services/local/LocalAdNetwork.h"
#include "platform/services/local/LocalAnalytics.h"
#include "platform/services/local/LocalDevice.h"
#include "platform/services/local/LocalPaymentPlugin.h"
#include "platform/services/local/LocalSavedGames.h"
#include "platform/services/local/LocalStore.h"

namespace zovu::services {

using namespace engine;

LocalSettings LoadLocalSettings() {
    return LoadContent<LocalSettings>("resources/LocalServices.json");
}

void ProvideLocalServices(const LocalSettings& settings) {
    const QString certificate = QDir(QCoreApplication::applicationDirPath()).filePath(settings.SandboxCertificate);
    HttpsClient& https = App().Provide<HttpClient, HttpsClient>();
    https.Pin(settings.SandboxUrl, certificate);
    for (const QString& alias : settings.SandboxAliases) https.Pin(alias, certificate);
    App().Provide<AdNetwork, LocalAdNetwork>(settings.AdRevenue);
    App().Provide<Analytics, LocalAnalytics>(settings.DeferredDeepLink);
    App().Provide<Attribution, LocalAttribution>();
    App().Provide<Notifications, LocalNotifications>();
    App().Provide<PaymentPlugin, LocalPaymentPlugin>();
    App().Provide<Review, LocalReview>();
    App().Provide<SavedGames, LocalSavedGames>(settings);
    App().Provide<SignIn, LocalSignIn>(settings, LocalSignIn::kChosenAccountKey);
    App().Provide<Store, LocalStore>(settings);
    App().Provide<SystemShell, LocalSystemShell>();
}

}  // namespace zovu::services
