#include <gtest/gtest.h>

#include "platform/services/local/LocalSignIn.h"
#include "tests/endtoend/games/GameProcess.h"

namespace zovu::client {
namespace {

/// One account on two devices, a phone and a tablet, with the real sandbox. Each device keeps its own data folder.
class CloudSaveTest : public testing::Test {
protected:
    CloudSaveTest() {
        // The account was added to both devices with its password, as a phone's accounts are.
        for (GameProcess* device : {&phone_, &tablet_}) {
            engine::Preferences memory = device->DeviceMemory();
            memory.SetString("Account", "alex");
            memory.SetString(services::LocalSignIn::CredentialKey("alex"), sandbox_.CredentialOf("alex"));
        }
    }

    /// Until the start's download has been weighed against the device's values.
    static void StartSynced(GameProcess& device, const QString& diesAt = {}) {
        device.Start(diesAt);
        device.Await("the cloud", [&] { return device.Ask("isCloudSynced").toBool(); });
    }

    /// Both what the device holds and what its account's cloud holds.
    void ExpectCoins(GameProcess& device, const char* when) {
        EXPECT_EQ(device.Ask("savedInt", {"Coins"}).toInt(), coins_) << when << " on the " << device.Name.toStdString();
        device.Ask("readCloud");
        device.Await("the cloud's record", [&] { return !device.Ask("cloudCoins").isNull(); });
        EXPECT_EQ(device.Ask("cloudCoins").toInt(), coins_) << when << " in the cloud";
    }

    void Earn(GameProcess& device, int coins) {
        coins_ += coins;
        device.Ask("addCoins", {coins});
    }

    /// The phone plays while the sandbox is down.
    void PlayOffline() {
        sandbox_.Stop();
        phone_.Start();
        phone_.AwaitShown("MenuManager");
        Earn(phone_, 1);
        phone_.Quit();
        sandbox_.Start();
        NextStart("after an offline game");
    }

    /// The phone saves twice within two seconds, and quits at once.
    void SaveJustBeforeQuitting() {
        StartSynced(phone_);
        Earn(phone_, 10);
        Earn(phone_, 10);
        phone_.Quit();
        NextStart("after a save just before quitting");
    }

    /// The tablet starts from all that the phone has made, and adds to it.
    void PlayOnTheSecondDevice() {
        StartSynced(tablet_);
        ExpectCoins(tablet_, "at the start of the tablet");
        Earn(tablet_, 100);
        tablet_.Quit();
        NextStart("after a game on the tablet");
    }

    void NextStart(const char* when) {
        StartSynced(phone_);
        ExpectCoins(phone_, when);
        phone_.Quit();
    }

    const relay::RelayProcess relay_;
    SandboxProcess sandbox_;
    GameProcess phone_{relay_, "Phone", &sandbox_};
    GameProcess tablet_{relay_, "Tablet", &sandbox_};
    int coins_ = 0;
};

TEST_F(CloudSaveTest, ProgressOfflineJustBeforeQuittingAndOnTheOtherDeviceSurvivesInEveryOrder) {
    NextStart("at the first start");
    // Every order of the three steps stands somewhere in this sequence as three steps in a row.
    for (const char step : std::string_view("abcabacba")) {
        if (step == 'a') PlayOffline();
        if (step == 'b') SaveJustBeforeQuitting();
        if (step == 'c') PlayOnTheSecondDevice();
        if (testing::Test::HasFailure()) break;
    }
}

TEST_F(CloudSaveTest, AKillBetweenTheStepsOfASaveLosesNothing) {
    NextStart("at the first start");
    for (const char* diesAt : {"upload-sent", "upload-answered"}) {
        StartSynced(phone_);
        phone_.Ask("dieAt", {diesAt});
        coins_ += 5;
        try {
            phone_.Ask("addCoins", {5});
        } catch (const std::runtime_error&) {
            // The upload started at once, and the game died before it could answer.
        }
        phone_.AwaitDeath();
        NextStart(diesAt);
    }

    for (const char* diesAt : {"download-answered", "apply-midway"}) {
        StartSynced(tablet_);
        Earn(tablet_, 100);
        tablet_.Ask("saveLevel", {diesAt, 61});
        tablet_.Quit();
        phone_.Start(diesAt);
        phone_.AwaitDeath();
        StartSynced(phone_);
        ExpectCoins(phone_, diesAt);
        EXPECT_EQ(phone_.Ask("levelRecord", {diesAt}).toInt(), 61) << diesAt;
        phone_.Quit();
    }

    StartSynced(tablet_);
    ExpectCoins(tablet_, "on the other device at the end");
    tablet_.Quit();
}

}  // namespace
}  // namespace zovu::client
