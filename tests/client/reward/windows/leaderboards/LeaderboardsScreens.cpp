/*
 * Drives the rankings window and its prize windows inside the booted game and takes a screenshot
 * at each state worth seeing. The fixture scripts the server's answers, boots the game and signs
 * in, so that each test starts at the menu. One test walks the tabs by taps and drags, then closes
 * and reopens the window to catch its loading and empty panels. The other shows the prize window
 * of each ranking directly through its controller. Both rely on time being advanced between an
 * action and its picture.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "client/reward/backend/AuthManager.h"
#include "client/reward/windows/NoticeWindows.h"
#include "client/reward/windows/RegisterWindowController.h"
#include "client/reward/windows/leaderboards/LeaderboardRewardWindow.h"
#include "client/reward/windows/leaderboards/LeaderboardsWindowController.h"
#include "client/shell/save/PrefsManager.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/World.h"
#include "tests/client/support/GameTest.h"
#include "tests/support/services/FakeHttpClient.h"

namespace zovu::client::reward::windows {
namespace {

using namespace engine;

/// A board of twenty, the player 37th, with the period's end some days away.
QByteArray Board(bool battle) {
    // The end is counted from the device clock, not from a fixed date, so the countdown in the
    // pictures starts from the same 2 days, 5 hours and 17 minutes on whatever day the test runs.
    const auto device = std::chrono::duration_cast<std::chrono::milliseconds>(Time::DeviceUtc().time_since_epoch());
    const QDateTime end =
        QDateTime::fromMSecsSinceEpoch(device.count(), Qt::UTC).addSecs(((2 * 24 + 5) * 60 + 17) * 60);
    // The names mix markup, Cyrillic, an underscore and plain Latin, to show how a row draws each.
    // Places 7 to 20 fall back to "player_7" and so on.
    const QStringList names = {"<b>Bold</b>", "Kestrel", "Мария_99", "tiny_tim", "zz_top", "Лиса"};
    QJsonArray entries;
    for (int place = 1; place <= 20; ++place) {
        entries.append(
            QJsonObject{{"userId", QString::number(place)},
                        {"nickname", place <= names.size() ? names[place - 1] : QString("player_%1").arg(place)},
                        {"position", place},
                        {"score", 2400 - place * 97},
                        {"referralCount", 30 - place},
                        {"isCurrentUser", false}});
    }
    // Place 37 lies outside the twenty entries, so the player's row can come only from this
    // separate object. Its score of 120 is below the 460 of place 20, which keeps the order
    // believable.
    const QJsonObject own{{"userId", "me"}, {"nickname", "sam_plays"}, {"position", 37},
                          {"score", 120},   {"referralCount", 1},      {"isCurrentUser", true}};
    QJsonArray prizes;
    // The size is read before the append, so the positions run from 1 to 5 without a counter.
    for (const int crystals : {300, 200, 100, 50, 50})
        prizes.append(QJsonObject{{"position", prizes.size() + 1}, {"crystalsAmount", crystals}});
    return QJsonDocument(QJsonObject{{"startDate", "2030-01-01T00:00:00Z"},
                                     {"endDate", end.toString(Qt::ISODate)},
                                     {"nextRewardDate", battle ? end.toString(Qt::ISODate) : QString()},
                                     {"entries", entries},
                                     {"currentUserEntry", own},
                                     {"totalEntries", 412},
                                     {"availableRewards", prizes}})
        .toJson(QJsonDocument::Compact);
}

class LeaderboardsScreens : public GameTest {
protected:
    // The routes and the two preference flags are set before Boot(), so they are in place for
    // whatever the game asks for or reads as it starts. The sign-in route is needed only by the
    // call after it.
    void SetUp() override {
        http_.Route("/api/user/balance", 200, R"({"crystals":1234.5})");
        http_.Route("/api/Leaderboard/rewards/unviewed", 200, R"({"rewards":[],"crystalBalance":1234.5})");
        http_.Route("/api/Leaderboard/referrals-battle", 200, Board(true));
        http_.Route("/api/Leaderboard/weekly", 200, Board(false));
        http_.Route("/api/Leaderboard/all-time", 200, Board(false));
        PrefsManager::SetInt(AuthManager::kHasLoggedInKey, 1);
        PrefsManager::SetInt(RegisterAdviceWindowController::kShownKey, 1);
        Boot();
        http_.Route("/api/auth/google-login", 200, R"({"token":"session"})");
        AuthManager::Instance()->AuthGoogleAsync("token");
        Advance(1);
    }

    services::FakeHttpClient& http_ = services::FakeHttpClient::Instance();
};

TEST_F(LeaderboardsScreens, EveryTab) {
    Screenshot("leaderboards-menu");
    Tap("leaderboardsButton");
    Advance(1);
    Screenshot("leaderboards-battle");
    Tap("LeaderboardsWindowView/tab1");
    Advance(1);
    Screenshot("leaderboards-weekly");
    // Six drags of 300 upwards move the list by up to 1800, towards the player's own row below the
    // twenty. The centre is looked up afresh for each drag.
    for (int swipe = 0; swipe < 6; ++swipe)
        Drag(CenterOf("LeaderboardsWindowView/weeklyList"),
             CenterOf("LeaderboardsWindowView/weeklyList") - QPointF(0, 300));
    Advance(2);
    Screenshot("leaderboards-weekly-own-row");
    Tap("LeaderboardsWindowView/tab2");
    Advance(1);
    Screenshot("leaderboards-all-time");

    // The new battle answer replaces the one from SetUp and has no entries, which gives the empty
    // panel later. Holding the weekly answer keeps that tab loading for as long as the picture
    // needs.
    http_.Route("/api/Leaderboard/referrals-battle", 200, R"({"entries":[],"totalEntries":0})");
    http_.Hold("/api/Leaderboard/weekly");
    FindComponent<LeaderboardsWindowController>(Inactive::Include)->view()->Close();
    Advance(1);
    Tap("leaderboardsButton");
    Advance(1);
    Tap("LeaderboardsWindowView/tab1");
    Step(2);
    Screenshot("leaderboards-loading");
    // Released before the battle tab is tapped, so no held answer is left over when the empty
    // panel is pictured.
    http_.Release();
    Tap("LeaderboardsWindowView/tab0");
    Advance(1);
    Screenshot("leaderboards-empty");
}

TEST_F(LeaderboardsScreens, PrizeOfEachRanking) {
    // The order sets the figures below: weekly gets place 1 with 300 crystals, all-time place 2
    // with 200, and the battle place 3 with 100.
    const char* windows[] = {"WeeklyPrizeWindow", "AllTimePrizeWindow", "ReferralsBattlePrizeWindow"};
    for (int ranking = 0; ranking < 3; ++ranking) {
        auto* window = App().GetWorld().PersistentScene().Find(windows[ranking]);
        ASSERT_NE(window, nullptr);
        auto& controller = *window->Get<LeaderboardRewardWindowController>();
        controller.ShowAsync({.id = "p", .position = ranking + 1, .crystalsAwarded = 300 - ranking * 100});
        Screenshot(QString("leaderboards-prize-") + windows[ranking]);
        // Closed and given a second to go, so that the next prize is not pictured over this one.
        controller.view()->Close();
        Advance(1);
    }
}

}  // namespace
}  // namespace zovu::client::reward::windows
