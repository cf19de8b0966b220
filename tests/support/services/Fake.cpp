/*
 * Registers the fakes through `engine::App().Provide`, so that `Port::Instance()` yields them and
 * the cast in `Fake::Instance` holds. An application must already exist, since the registration
 * goes to `App()`.
 */
#include "tests/support/services/Fake.h"

#include "tests/support/services/FakeAdNetwork.h"
#include "tests/support/services/FakeAnalytics.h"
#include "tests/support/services/FakeDevice.h"
#include "tests/support/services/FakeHttpClient.h"
#include "tests/support/services/FakeSavedGames.h"
#include "tests/support/services/FakeStore.h"

namespace zovu::services {

void ProvideFakeServices() {
    FakeHttpClient::Provide();
    FakeAdNetwork::Provide();
    FakeAnalytics::Provide();
    FakeAttribution::Provide();
    FakeNotifications::Provide();
    FakePaymentPlugin::Provide();
    FakeReview::Provide();
    FakeSavedGames::Provide();
    FakeSignIn::Provide();
    FakeStore::Provide();
    FakeSystemShell::Provide();
}

}  // namespace zovu::services
