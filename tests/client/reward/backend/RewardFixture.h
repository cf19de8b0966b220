/*
 * Puts the reward services on top of fake network, sign-in and analytics services, so that tests
 * script what the server says. The constructor provides the fakes, and Start must follow before a
 * test uses the reward services, which should find the fakes in place. Await and Call make
 * asynchronous work look like plain calls by stepping the application until a task is done.
 */
#pragma once

#include "client/reward/backend/AdsRewardServices.h"
#include "client/reward/backend/RewardBackendSettings.h"
#include "client/reward/backend/ServerProvider.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/services/FakeAnalytics.h"
#include "tests/support/services/FakeHttpClient.h"
#include "tests/support/services/FakeSignIn.h"

namespace zovu::client::reward {

/// For a scripted backend: the production server by a name of its own, and the audience that the tokens carry.
inline RewardBackendSettings ScriptedBackendSettings() {
    RewardBackendSettings settings;
    settings.ProductionServerUrl = "https://production.test";
    settings.WebClientId = "100000000001-zovu.sandbox.invalid";
    return settings;
}

/// The reward feature's services over scripted answers: production, backup and test servers by their own names.
class RewardFixture : public engine::ApplicationTest {
protected:
    static RewardBackendSettings Settings() {
        RewardBackendSettings settings = ScriptedBackendSettings();
        settings.BackupServerUrl = "https://backup.test";
        settings.TestServerUrl = "https://test.test";
        settings.HiddenPromoCode = "947";
        return settings;
    }

    RewardFixture()
        : http_(services::FakeHttpClient::Provide()),
          signIn_(services::FakeSignIn::Provide()),
          analytics_(services::FakeAnalytics::Provide()) {}

    void Start(const RewardBackendSettings& settings = Settings()) {
        services_ = &engine::App().Provide<AdsRewardServices>(settings);
        Step(3);
    }

    template <class T>
    T Await(engine::Task<T> task) {
        while (!task.IsDone()) Step();
        return task.Result();
    }

    // Sends straight through ServerProvider, past the providers of the single features; `auth` is
    // passed on unchanged.
    RequestResult Call(QByteArray method, QString endpoint, QString json = {}, bool auth = true) {
        return Await(ServerProvider::Instance()->Send(std::move(method), std::move(endpoint), std::move(json), auth));
    }

    static engine::HttpResponse Answer(int status, QByteArray body = {}) { return {.Status = status, .Body = body}; }

    // Bound once in the constructor, so they keep pointing to the fakes of the first run.
    services::FakeHttpClient& http_;
    services::FakeSignIn& signIn_;
    services::FakeAnalytics& analytics_;
    // Null until Start is called.
    AdsRewardServices* services_ = nullptr;
};

}  // namespace zovu::client::reward
