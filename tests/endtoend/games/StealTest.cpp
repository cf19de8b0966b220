/*
 * Drives two games on one relay through a meme's whole life: bought, claimed from, stolen, won
 * back, and still in place after both games restart. Plunderer wraps the driver's questions and
 * key presses into steps of play, and its waits poll until the other game's changes have arrived.
 * Cash and records are read from a player's saved data, whereas SeenIn asks what a base holds as
 * that player's game shows it. The steps depend on each other, since each theft needs the meme
 * that an earlier step left in its slot.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gmock/gmock.h>

#include "platform/engine/storage/Ticks.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/steal/PlunderpopSpawnConfig.h"
#include "tests/endtoend/games/GameProcess.h"
#include "tests/online/RealGame.h"

namespace zovu::client {
namespace {

constexpr const char* kItemsKey = "Steal_Plunderpop";
constexpr const char* kBalanceKey = "Steal_Plunderpop_Balance";
constexpr const char* kStarter = "TortosiniWatermelini";
constexpr qint64 kFortune = 2'000'000'000;  // enough for whatever comes along the path

/// Somebody who has been through the tutorial, and still has the starter meme in the first slot.
class Plunderer : public GameProcess {
public:
    Plunderer(const relay::RelayProcess& relay, const QString& name) : GameProcess(relay, name) {
        // Written before Start, so that the game already finds the tutorial done when it loads.
        SavedData().SetInt("TutorialCompleted_Steal", 1);
    }

    void Join() {
        Tap("MenuManager/playButton");
        AwaitMatch();
    }

    qint64 Cash() { return Ask("savedText", {kBalanceKey}).toLongLong(); }
    QJsonValue Record(int index) {
        const QJsonDocument saved = QJsonDocument::fromJson(Ask("savedText", {kItemsKey}).toByteArray());
        // An index past the end gives an undefined value, not an error, so a test can poll
        // Record(1).isObject() until the second meme is saved.
        return saved["PurchasedItems"][index];
    }
    QStringList SeenIn(const Plunderer& owner) { return Ask("baseItems", {owner.Name}).toStringList(); }
    void AwaitSeenIn(const Plunderer& owner, const QStringList& keys) {
        // The lists must match in order as well as in content.
        Await(owner.Name + "'s base to hold " + keys.join(' '), [&] { return SeenIn(owner) == keys; });
    }

    QVector3D PlaceIn(const Plunderer& owner, const QString& node) {
        QVariantList at;
        Await(owner.Name + "'s base", [&] { return !(at = Ask("baseNode", {owner.Name, node}).toList()).isEmpty(); });
        return {at[0].toFloat(), at[1].toFloat(), at[2].toFloat()};
    }
    void WalkIn(const Plunderer& owner, const QStringList& nodes) {
        for (const QString& node : nodes) WalkTo(PlaceIn(owner, node));
    }
    void LookAt(const QVector3D& point) {
        // Only the direction on the ground counts; the difference in height is dropped.
        const QVector3D way = point - PositionOf(Name).value();
        Ask("look", {way.x(), way.z()});
    }

    /// Holds the key whenever the button makes this offer, since a meme may walk away before the hold is over.
    void Accept(const QString& offer, const std::function<bool()>& isDone) {
        const auto isOffered = [&] { return TextOf("interactButton/description").startsWith(offer); };
        // Done is checked before each attempt, so a hold that succeeded is not followed by another
        // one. A failed hold is retried as soon as the offer shows again, up to five times.
        for (int attempt = 0; attempt < 5 && !isDone(); ++attempt) {
            Await(offer, isOffered);
            HoldKey(Qt::Key_E);
            // The progress display needs a moment to appear; without this pause the next wait
            // could see it still hidden and release the key at once.
            AwaitTicks(10);
            Await("the end of the hold", [&] { return !IsShown("interactButton/progress"); });
            ReleaseKey(Qt::Key_E);
            AwaitTicks(45);
        }
        // A fatal assertion leaves only this function, so the test wraps its calls in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(isDone()) << offer.toStdString();
    }

    void Steal(const Plunderer& victim, int slot) {
        const QString path = QString("Floor0/Slot%1/").arg(slot);
        // Success is judged by the victim's base holding fewer memes than before, as the thief's
        // own game sees it.
        const qsizetype before = SeenIn(victim).size();
        WalkIn(victim, {"Delivery", "Spawn", path + "Claim"});
        LookAt(PlaceIn(victim, path + "Stand"));
        AwaitTicks(30);
        Accept("Steal", [&] { return SeenIn(victim).size() < before; });
        // This ends at the victim's spawn with the meme still carried; bringing it home is left to
        // the caller.
        WalkIn(victim, {"Spawn"});
    }
};

TEST(StealTest, WhatIsBoughtClaimedStolenAndWonBackOutlastsARestart) {
    const relay::RelayProcess relay;
    Plunderer ann(relay, "Ann");
    Plunderer bob(relay, "Bob");
    ann.SavedData().SetString(kBalanceKey, QString::number(kFortune));
    bob.SavedData().SetString(kBalanceKey, "500");
    ann.Start();
    bob.Start();
    ann.Join();
    bob.Join();

    // Ann waits on the path for a meme, buys it, and follows it home.
    ann.WalkIn(ann, {"Delivery"});
    ann.WalkTo({0, 0, ann.PositionOf(ann.Name)->z()});
    ann.Ask("look", {0, -1});
    ASSERT_NO_FATAL_FAILURE(ann.Accept("Buy", [&] { return ann.Cash() < kFortune; }));
    ann.WalkIn(ann, {"Delivery", "Spawn"});
    ann.Await("her meme", [&] { return ann.Record(1).isObject(); });
    // Which meme comes along is not known beforehand, so its key is read from her save and its
    // price and income from the map's own configuration.
    const QString bought = ann.Record(1)["ItemKey"].toString();
    const relay::PeerGame game = relay::LoadRealGame("Plunderpop");
    const simulation::StealSettings& settings =
        simulation::InitDataOf(game.Assets->LoadMap("Plunderpop")).StealSettings;
    const simulation::Plunderpop& meme =
        *game.Assets->Find(settings.PlunderpopSpawnConfig)->GetMeme(bought.toStdString());
    EXPECT_EQ(ann.Cash(), kFortune - meme.Cost);

    // She claims its cash, and steps aside.
    const auto claimTime = [&] { return ann.Record(1)["LastCoinsClaimTicks"].toInteger(); };
    const qint64 arrival = claimTime();
    ann.AwaitTicks(120);
    // Stepping onto slot 1 claims the cash. She then moves away to slot 8, because another claim
    // would change the balance that is compared below and after the restart.
    ann.WalkIn(ann, {"Floor0/Slot1/Claim", "Spawn", "Floor0/Slot8/Claim"});
    ASSERT_GT(claimTime(), arrival);
    // Income runs from one claim time to the next, and the cast drops the fraction: 3.5 seconds at
    // 3 coins a second would give 10.
    const auto earned =
        static_cast<qint64>(engine::TicksToSeconds(claimTime() - arrival) * static_cast<double>(meme.CoinsPerSecond));
    const qint64 annsCash = kFortune - meme.Cost + earned;
    EXPECT_EQ(ann.Cash(), annsCash);

    // Bob comes over once her first lock has run out, and carries it home.
    bob.WalkIn(bob, {"Delivery"});
    bob.WalkIn(ann, {"Delivery"});
    bob.Await("her lasers to go out", [&] { return !bob.Ask("isBaseLocked", {ann.Name}).toBool(); });
    ASSERT_NO_FATAL_FAILURE(bob.Steal(ann, 1));
    bob.WalkIn(ann, {"Delivery"});
    bob.WalkIn(bob, {"Delivery"});
    bob.AwaitSeenIn(bob, {kStarter, bought});

    // With her other meme he gets as far as her bat.
    ASSERT_NO_FATAL_FAILURE(bob.Steal(ann, 0));
    ann.Await("the theft", [&] { return ann.Record(0)["IsStolen"].toBool(); });
    // Both her memes are gone by now, so her list is empty until a hit brings the starter back,
    // and that ends the swings.
    for (int swing = 0; swing < 5 && ann.SeenIn(ann).isEmpty(); ++swing) {
        const QVector3D thief = ann.PositionOf(bob.Name).value();
        // Aims for a point 0.6 from the thief on her side of him: with him at x = 2 and her at x =
        // 5, she walks to x = 2.6. Both positions are read anew for each swing, since either may
        // have moved.
        ann.WalkTo(thief + (ann.PositionOf(ann.Name).value() - thief).normalized() * 0.6f);
        ann.Tap("attackButton");
        ann.AwaitTicks(60);
    }
    bob.AwaitSeenIn(ann, {kStarter});

    // Both have left and restarted before either joins again, so the bases seen afterwards must
    // come from what was saved.
    for (Plunderer* player : {&ann, &bob}) {
        player->LeaveMatch();
        player->Quit();
        player->Start();
    }
    ann.Join();
    bob.Join();
    for (Plunderer* player : {&ann, &bob}) {
        player->AwaitSeenIn(ann, {kStarter});
        player->AwaitSeenIn(bob, {kStarter, bought});
    }
    EXPECT_EQ(ann.Cash(), annsCash);
    // Bob has neither bought nor claimed anything, so he still has the 500 he began with.
    EXPECT_EQ(bob.Cash(), 500);
    ann.Quit();
    bob.Quit();
}

}  // namespace
}  // namespace zovu::client
