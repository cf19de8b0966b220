/*
 * Checks the rankings window from the server's JSON to what the player sees: rows, colours,
 * prizes, countdowns and panels. Small builders write the answers, and the fixture serves them
 * through a fake HTTP client that records requests and can hold an answer back. A typical test
 * replaces a route, opens the window, taps tabs, advances time, then compares the view's state and
 * the number of requests. Dates are laid out around one fixed moment, so expected countdowns can
 * be worked out by hand. The row conversion and the default colours are tested without a window.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include "client/reward/backend/AdsRewardServices.h"
#include "client/reward/backend/CrystalBalanceSO.h"
#include "client/reward/backend/RewardBackendSettings.h"
#include "client/reward/windows/RewardWindows.h"
#include "client/reward/windows/leaderboards/LeaderboardRewardWindow.h"
#include "client/reward/windows/leaderboards/LeaderboardsWindowController.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/storage/Content.h"
#include "tests/client/reward/windows/RewardWindowsHome.h"
#include "tests/support/UiTest.h"
#include "tests/support/services/FakeAnalytics.h"
#include "tests/support/services/FakeDevice.h"
#include "tests/support/services/FakeHttpClient.h"
#include "tests/support/services/FakeSignIn.h"

namespace zovu::client::reward::windows {
namespace {

using namespace engine;
using Tab = LeaderboardTabType;

constexpr const char* kUnviewed = "/api/Leaderboard/rewards/unviewed";
constexpr const char* kMarkViewed = "/api/Leaderboard/rewards/mark-all-viewed";
// The moment that the fixture sets the device clock to. The expected countdowns are differences
// from this noon, so moving it means reworking the dates written out as text in the tests.
const QDateTime kNow(QDate(2030, 3, 6), QTime(12, 0), Qt::UTC);

QString Iso(const QDateTime& time) {
    return time.toString(Qt::ISODateWithMs);
}

// Without an id the row gets "u" and its place, such as "u2", which lets a test name the same
// player again as its own entry. The flag isCurrentUser is false even for that entry, so the
// marking has to come from the currentUserEntry object.
QJsonObject Row(int position, const QString& name, int score, const QString& id = {}) {
    return {{"userId", id.isEmpty() ? "u" + QString::number(position) : id},
            {"nickname", name},
            {"position", position},
            {"score", score},
            {"referralCount", position * 2},
            {"isCurrentUser", false}};
}

/// A ranking of `count` players, first place 1000 points, with prizes for the first three places.
QByteArray Board(int count, QJsonValue own = QJsonValue::Null, const QDateTime& end = kNow.addDays(3)) {
    // The player's own entry is not added here: it goes only into currentUserEntry. A test that
    // wants it among the rows passes a Row with the id of one of them.
    QJsonArray entries;
    for (int place = 1; place <= count; ++place)
        entries.append(Row(place, "player" + QString::number(place), 1000 - place));
    return QJsonDocument(
               QJsonObject{{"startDate", Iso(kNow.addDays(-4))},
                           {"endDate", Iso(end)},
                           {"nextRewardDate", Iso(end)},
                           {"entries", entries},
                           {"currentUserEntry", own},
                           {"totalEntries", count},
                           {"availableRewards", QJsonArray{QJsonObject{{"position", 1}, {"crystalsAmount", 500}},
                                                           QJsonObject{{"position", 2}, {"crystalsAmount", 200}},
                                                           QJsonObject{{"position", 3}, {"crystalsAmount", 100}}}}})
        .toJson(QJsonDocument::Compact);
}

// The date is taken as text, not as a QDateTime, so that a test can also pass one that does not
// parse.
QJsonObject Prize(const QString& id, const QString& type, int position, int crystals, const QString& awardedAt) {
    return {{"id", id},
            {"leaderboardType", type},
            {"position", position},
            {"crystalsAwarded", crystals},
            {"awardedAt", awardedAt},
            {"isViewed", false}};
}

QByteArray Prizes(QJsonArray rewards, double balance) {
    return QJsonDocument(QJsonObject{{"rewards", rewards}, {"crystalBalance", balance}}).toJson(QJsonDocument::Compact);
}

/// The rankings window of the game's reward windows, over scripted answers and a device clock that stands still.
class LeaderboardsWindowTest : public UiTest {
protected:
    // The fakes and the clock are set up before ProvideRewardWindows(), so the windows are built
    // over them. The default answers are no prizes and three players in each ranking; a test
    // replaces a route before the opening that should read it.
    LeaderboardsWindowTest() : http_(services::FakeHttpClient::Provide()) {
        services::FakeSignIn::Provide();
        services::FakeAnalytics::Provide();
        services::FakeSystemShell::Provide();
        Time::SetDeviceClock(
            std::chrono::system_clock::time_point(std::chrono::milliseconds(kNow.toMSecsSinceEpoch())));
        services_ = &ProvideRewardWindows();
        http_.Route(kUnviewed, 200, Prizes({}, 0));
        http_.Route(kMarkViewed, 200, "{}");
        for (const char* path : {"referrals-battle", "weekly", "all-time"}) http_.Route(path, 200, Board(3));
        Step(3);
    }

    // Inactive objects are included because the controller is also needed while its window is
    // closed, above all to open it.
    LeaderboardsWindowController& Controller() {
        return *FindComponent<LeaderboardsWindowController>(Inactive::Include);
    }
    LeaderboardsWindowView& View() { return *Controller().view(); }

    // Counts by a part of the address, so "weekly" is enough for one list, while
    // "/api/Leaderboard/" also counts the prize check and the marking.
    int RequestsTo(const QString& path) const {
        return static_cast<int>(std::ranges::count_if(
            http_.Requests, [&](const HttpRequest& request) { return request.Url.contains(path); }));
    }

    /// The prize window on screen, or null.
    LeaderboardRewardWindowController* ShownPrize() {
        // A window that is closing is still active for a while, so it is passed over. Otherwise a
        // prize just collected could be taken for the next one.
        for (auto* window : FindComponents<LeaderboardRewardWindowController>(Inactive::Include)) {
            if (window->view()->Object().IsActive() && !window->view()->IsClosing()) return window;
        }
        return nullptr;
    }

    // The returned task ends when the window closes, not when its content has loaded, so a test
    // can keep it to check when the caller is let go. The second of advanced time lets answers
    // that are not held arrive.
    Task<> Open() {
        Task<> opening = Controller().ShowAsync();
        Advance(1);
        return opening;
    }

    void Close() {
        View().Close();
        Advance(1);
    }

    // Reads the row model rather than the items on screen, so rows scrolled out of sight count
    // too.
    std::vector<QString> Names(Tab tab) {
        std::vector<QString> names;
        const auto& rows = View().RowsOf(tab);
        for (int row = 0; row < rows.Count(); ++row) names.push_back(rows.At(row).NameText);
        return names;
    }

    services::FakeHttpClient& http_;
    AdsRewardServices* services_;
};

// The object is taken by value, so the change stays in the returned copy.
QJsonObject Without(QJsonObject object, const char* key, QJsonValue value) {
    object[key] = value;
    return object;
}

TEST(LeaderboardRows, TheOwnRowIsMarkedInPlaceAddedInOrderOrLeftOut) {
    // Ranks is the expected order of the whole list. OwnRank is the place of the one marked row,
    // or 0 when no row may be marked.
    struct Case {
        const char* What;
        QJsonValue Own;
        std::vector<int> Ranks;
        int OwnRank;
    };
    // Own is u2 in the first case, so the existing row is marked and none is added. In the second
    // it is not among the three and is appended as place 41. A zero score, a zero place, an empty
    // id, an empty name or a null entry each leave the list at three rows with no mark.
    const Case cases[] = {
        {"among the rows", Row(2, "player2", 998, "u2"), {1, 2, 3}, 2},
        {"outside them", Row(41, "me", 3, "me"), {1, 2, 3, 41}, 41},
        {"no score", Row(41, "me", 0, "me"), {1, 2, 3}, 0},
        {"no place", Row(0, "me", 10, "me"), {1, 2, 3}, 0},
        {"no id", Without(Row(41, "me", 10), "userId", ""), {1, 2, 3}, 0},
        {"no name", Without(Row(41, "me", 10), "nickname", ""), {1, 2, 3}, 0},
        {"absent", QJsonValue::Null, {1, 2, 3}, 0},
    };
    for (const Case& c : cases) {
        const auto rows = LeaderboardsWindowController::ConvertServerDataToClientFormat(
            FromJson<LeaderboardData>(QString::fromUtf8(Board(3, c.Own))));
        std::vector<int> ranks;
        int own = 0;
        for (const LeaderboardEntry& row : rows) {
            ranks.push_back(row.rank);
            // A second marked row turns the result into -1, which no case expects. With places 2
            // and 41 both marked, own would go from 2 to -1 and the comparison would fail.
            if (row.isCurrentUser) own = own ? -1 : row.rank;
        }
        EXPECT_EQ(ranks, c.Ranks) << c.What;
        EXPECT_EQ(own, c.OwnRank) << c.What;
    }
    // The own entry shares place 2 with "u2" but has another id. Rows are matched by id, so both
    // stay.
    const auto rows = LeaderboardsWindowController::ConvertServerDataToClientFormat(
        FromJson<LeaderboardData>(QString::fromUtf8(Board(3, Row(2, "me", 998, "me")))));
    ASSERT_EQ(rows.size(), 4u) << "a row of the same place but another player is the player's own";
    EXPECT_THAT(rows, testing::Each(testing::Field(&LeaderboardEntry::referralCount, testing::Ne(std::nullopt))));
    // Prizes go by place, not by index: the places are now 1, 2, 2 and 3, so the row at index 3
    // gets the 100 of third place.
    EXPECT_EQ(rows[0].reward, 500);
    EXPECT_EQ(rows[3].reward, 100);
}

TEST(LeaderboardColors, EachPlaceHasItsStyleAndTheOwnRowOnlyItsBackground) {
    const LeaderboardRankColors colors = LeaderboardRankColors::CreateDefault();
    EXPECT_EQ(colors.GetColorSettingsForRank(4, false), colors.GetColorSettingsForRank(5, false));
    // Places outside 1 to 5 take the regular style, zero and negative ones included, so a bad rank
    // from outside still has colours.
    for (const int rank : {0, -1, 6, 21})
        EXPECT_EQ(colors.GetColorSettingsForRank(rank, false), colors.regularPlaceColors);
    EXPECT_NE(colors.firstPlaceColors, colors.secondPlaceColors);
    EXPECT_EQ(colors.firstPlaceColors.rankBackgroundColor, QColor::fromRgbF(0.969f, 0.843f, 0.133f, 1));
    // Both sides pass through QColor, which stores a channel as an integer, so 0.1 does not come
    // back exactly. Comparing with the plain number would fail on that rounding.
    EXPECT_EQ(colors.regularPlaceColors.itemBackgroundColor.alphaF(), QColor::fromRgbF(0, 0, 0, 0.1f).alphaF());

    RankColorSettings own = colors.GetColorSettingsForRank(1, true);
    EXPECT_EQ(own.itemBackgroundColor, colors.localPlayerBackgroundColor);
    // With the background put back, the own row must equal the first-place style. This shows that
    // the background was the one thing changed, and that it was changed in a copy.
    own.itemBackgroundColor = colors.firstPlaceColors.itemBackgroundColor;
    EXPECT_EQ(own, colors.firstPlaceColors) << "the style itself stays as it was";
}

/// Each colour of the asset as eight-bit channels, since the asset writes them so.
std::vector<QRgb> ChannelsOf(const LeaderboardRankColors& colors) {
    std::vector<QRgb> channels;
    // Five styles of seven colours and the own-row background give 36 values in a fixed order. A
    // colour added to the style must be added here too, or a difference in it goes unnoticed.
    for (const RankColorSettings* style :
         {&colors.firstPlaceColors, &colors.secondPlaceColors, &colors.thirdPlaceColors, &colors.fourthFifthPlaceColors,
          &colors.regularPlaceColors}) {
        for (const QColor* color :
             {&style->itemBackgroundColor, &style->rankBackgroundColor, &style->rankTextColor, &style->nameColor,
              &style->scoreColor, &style->rewardBackgroundColor, &style->rewardTextColor})
            channels.push_back(color->rgba());
    }
    channels.push_back(colors.localPlayerBackgroundColor.rgba());
    return channels;
}

TEST_F(LeaderboardsWindowTest, RowsTakeTheirColoursFromTheContentAsset) {
    EXPECT_EQ(ChannelsOf(LoadContent<LeaderboardRankColors>("resources/DefaultLeaderboardColors.json")),
              ChannelsOf(LeaderboardRankColors::CreateDefault()))
        << "the shipped asset holds the built-in colours";

    // An asset of other colours shows that the rows read it, once in the run.
    LeaderboardRankColors tinted = LeaderboardRankColors::CreateDefault();
    // The tint goes on the own-row background, the colour that the row set up below must show. The
    // other colours stay at their defaults.
    tinted.localPlayerBackgroundColor = QColor(10, 20, 30, 40);
    const QTemporaryDir content;
    ASSERT_TRUE(QDir(content.path()).mkpath("resources"));
    QFile asset(content.filePath("resources/DefaultLeaderboardColors.json"));
    ASSERT_TRUE(asset.open(QIODevice::WriteOnly));
    asset.write(ToJson(tinted).toUtf8());
    // Closed before the load, so that the text is written out from the file's buffer to disk.
    asset.close();
    const QString shipped = ContentPath();
    // The content folder is switched just for this one load and put back at once, so later loads
    // read the shipped files again.
    SetContentFolder(content.path());
    const LeaderboardRankColors& shared = LeaderboardRankColors::LoadDefaultColorSettings();
    SetContentFolder(shipped);
    // Asked again with the shipped folder in place, the loader must return the same object: the
    // asset is read once and then shared. The tinted colour is therefore found only if this test
    // makes the first load.
    EXPECT_EQ(&shared, &LeaderboardRankColors::LoadDefaultColorSettings());
    EXPECT_EQ(shared.localPlayerBackgroundColor, QColor(10, 20, 30, 40));
    LeaderboardItemView row;
    // Place 7 would have the regular background; the last argument marks the row as the player's
    // own, which brings in the tinted one.
    row.Setup(7, "me", 3, std::nullopt, true);
    EXPECT_EQ(row.Cell().ItemBackgroundColor, QColor(10, 20, 30, 40));
    EXPECT_FALSE(row.Cell().IsRewardShown);
}

TEST_F(LeaderboardsWindowTest, ThePrizeCheckShowsTheNewestOfEachRankingOnceAndTakesTheBalance) {
    // Of the three weekly prizes "w-new" wins: it is a week later than "w-old", and the date of
    // "w-bad" does not parse. "ReferralBattle" is the spelling that leads to the battle's prize
    // window. "ReferralsBattle" and "Monthly" match no ranking and are dropped, large as their
    // amounts are.
    http_.Route(kUnviewed, 200,
                Prizes({Prize("w-old", "Weekly", 2, 200, "2030-02-24T00:00:00.000Z"),
                        Prize("w-new", "Weekly", 1, 500, "2030-03-03T00:00:00.000Z"),
                        Prize("w-bad", "Weekly", 3, 100, "last week"),
                        Prize("b", "ReferralBattle", 3, 70, "2030-03-01T00:00:00Z"),
                        Prize("x", "ReferralsBattle", 1, 999, "2030-03-01T00:00:00Z"),
                        Prize("y", "Monthly", 1, 999, "2030-03-01T00:00:00Z")},
                       1234.5));
    services_->Balance().SetWinnableCrystals(0);
    const Task<> opening = Open();
    // One answer sets off a fixed order: the balance is taken, the prizes are marked as viewed,
    // they are shown one after another, and only then is the list requested. At this point the
    // first prize is still on screen.
    EXPECT_EQ(services_->Balance().ServerBalance(), 1234.5f);
    EXPECT_EQ(RequestsTo(kMarkViewed), 1) << "marked before they are shown";
    EXPECT_EQ(RequestsTo("/api/Leaderboard/referrals-battle"), 0) << "the list waits for the prizes";

    std::vector<QString> shown;
    // Collecting a prize closes its window and brings up the next, so the loop ends when none is
    // shown. The collected names also prove the order, weekly before battle.
    while (LeaderboardRewardWindowController* prize = ShownPrize()) {
        shown.push_back(prize->Object().Name() + ": " + prize->CurrentReward()->id);
        EXPECT_EQ(prize->view()->RewardAmountText(), QString::number(prize->CurrentReward()->crystalsAwarded));
        EXPECT_EQ(prize->view()->Description().Text(),
                  Term("LeaderboardPrize.Description").With("POSITION", prize->CurrentReward()->position).Text());
        Tap("LeaderboardRewardWindowView/collectButton");
        Advance(1);
    }
    EXPECT_EQ(shown, (std::vector<QString>{"WeeklyPrizeWindow: w-new", "ReferralsBattlePrizeWindow: b"}));
    EXPECT_EQ(RequestsTo("/api/Leaderboard/referrals-battle"), 1);
    EXPECT_TRUE(View().IsContentShown());
    EXPECT_FALSE(opening.IsDone());
    Close();
    EXPECT_TRUE(opening.IsDone());

    // The sandbox has marked them: the next opening finds none.
    http_.Route(kUnviewed, 200, Prizes({}, 1234.5));
    Open();
    EXPECT_EQ(ShownPrize(), nullptr);
    EXPECT_EQ(RequestsTo(kMarkViewed), 1);
}

TEST_F(LeaderboardsWindowTest, ASecondOpeningOfAnOpenWindowChecksThePrizesOnce) {
    http_.Route(kUnviewed, 200, Prizes({Prize("w", "Weekly", 1, 500, "2030-03-03T00:00:00Z")}, 77));
    // The prize answer is held so that the second ShowAsync() arrives while the first is still
    // waiting for it. Without the hold the two calls might not overlap.
    http_.Hold(kUnviewed);
    Controller().ShowAsync();
    Controller().ShowAsync();
    http_.Release();
    Advance(1);
    EXPECT_EQ(RequestsTo(kUnviewed), 1);
    ASSERT_NE(ShownPrize(), nullptr);
    Tap("LeaderboardRewardWindowView/collectButton");
    Advance(1);
    EXPECT_EQ(ShownPrize(), nullptr) << "the prize shows once";
    EXPECT_EQ(RequestsTo("referrals-battle"), 1);
}

TEST_F(LeaderboardsWindowTest, AWindowClosedBeforeThePrizeAnswerMarksAndShowsNothing) {
    http_.Route(kUnviewed, 200, Prizes({Prize("w", "Weekly", 1, 500, "2030-03-03T00:00:00Z")}, 77));
    http_.Hold(kUnviewed);
    const Task<> opening = Open();
    // Closing while the request is pending ends the opening at once. The late answer still updates
    // the balance to 77, but nothing is marked as viewed, so the prize is not lost to the player.
    Close();
    EXPECT_TRUE(opening.IsDone()) << "the menu does not wait for an answer that has not come";
    http_.Release();
    Advance(1);
    EXPECT_EQ(services_->Balance().ServerBalance(), 77.f);
    EXPECT_EQ(RequestsTo(kMarkViewed), 0);
    EXPECT_EQ(ShownPrize(), nullptr);
    // The single request is the prize check itself, whose address has the same beginning as the
    // lists.
    EXPECT_EQ(RequestsTo("/api/Leaderboard/"), 1) << "no list is asked for";

    Open();
    ASSERT_NE(ShownPrize(), nullptr) << "the next opening shows the prize";
    EXPECT_EQ(ShownPrize()->CurrentReward()->id, "w");
}

TEST_F(LeaderboardsWindowTest, AFailedPrizeCheckChangesNoBalanceAndGoesOnToTheList) {
    // Five is a value that none of the answers below contains, so a balance overwritten by a
    // failed check would show.
    services_->Balance().SetCurrentBalance(5);
    // The answers fail in four ways: a server error, a body that is not JSON, rewards of the wrong
    // type, and a missing crystalBalance. The last must not be read as a balance of zero.
    for (const auto& [status, body] : std::vector<std::pair<int, QByteArray>>{{500, R"({"error":"internal_error"})"},
                                                                              {200, "<html>"},
                                                                              {200, R"({"rewards":{"a":1}})"},
                                                                              {200, R"({"rewards":[]})"}}) {
        http_.Route(kUnviewed, status, body);
        Open();
        EXPECT_EQ(ShownPrize(), nullptr) << body.toStdString();
        EXPECT_EQ(services_->Balance().ServerBalance(), 5.f) << body.toStdString();
        EXPECT_TRUE(View().IsContentShown()) << body.toStdString();
        Close();
    }
    EXPECT_EQ(RequestsTo(kMarkViewed), 0);
}

TEST_F(LeaderboardsWindowTest, ThePanelsShowTheTabOnScreenWhateverAnotherTabsAnswerDoes) {
    Open();
    ASSERT_EQ(View().GetCurrentTab(), Tab::ReferralsBattle);
    EXPECT_TRUE(View().IsContentShown());

    // The weekly answer comes, and fails, while the all-time tab is on screen.
    http_.Route("weekly", 500, "{}");
    // Held so that the failure arrives after the switch to the all-time tab. Each answer may
    // change the panels only while its own tab is on screen.
    http_.Hold("weekly");
    Tap("LeaderboardsWindowView/tab1");
    EXPECT_TRUE(View().IsLoadingShown());
    Tap("LeaderboardsWindowView/tab2");
    Advance(1);
    EXPECT_TRUE(View().IsContentShown());
    http_.Release();
    Advance(1);
    EXPECT_TRUE(View().IsContentShown()) << "the all-time list stays on screen";
    EXPECT_EQ(Names(Tab::AllTime).size(), 3u);

    // The weekly tab failed before, so tapping it sends a new request; the hold keeps the loading
    // panel up long enough to be seen.
    http_.Hold("weekly");
    Tap("LeaderboardsWindowView/tab1");
    Advance(1);
    EXPECT_TRUE(View().IsLoadingShown()) << "a failed tab is asked again";
    http_.Release();
    Advance(1);
    EXPECT_TRUE(View().IsEmptyShown());
    EXPECT_EQ(RequestsTo("weekly"), 2);
    Tap("LeaderboardsWindowView/tab0");
    // No time is advanced after the tap, so the list must come from what was loaded before,
    // without a loading panel in between.
    EXPECT_TRUE(View().IsContentShown()) << "a loaded tab shows its list at once";
    EXPECT_TRUE(IsShown("LeaderboardsWindowView/referralsBattleList"));
}

TEST_F(LeaderboardsWindowTest, BadListAnswersLeaveTheTabEmptyAndForeignTextPlain) {
    struct Case {
        int Status;
        QByteArray Body;
        bool Empty;
    };
    // A wrong type anywhere in the entries, such as a place given as "first", empties the tab, and
    // so does an answer without entries. A bad end date costs only the countdown: the last case
    // keeps its row.
    const Case cases[] = {
        {500, R"({"error":"internal_error"})", true},
        {200, "not json", true},
        {200, R"({"entries":"none"})", true},
        {200, R"({"entries":[{"position":"first"}]})", true},
        {200, R"({})", true},
        {200, R"({"entries":[{"userId":"1","nickname":"<b>x</b>&amp;","position":1,"score":5}],"endDate":"soon"})",
         false},
    };
    for (const Case& c : cases) {
        http_.Route("referrals-battle", c.Status, c.Body);
        Open();
        EXPECT_EQ(View().IsEmptyShown(), c.Empty) << c.Body.toStdString();
        EXPECT_EQ(View().IsContentShown(), !c.Empty) << c.Body.toStdString();
        if (!c.Empty) {
            // The name must appear character for character, tags and "&amp;" included, so it is
            // neither rendered as rich text nor unescaped.
            EXPECT_EQ(TextOf("LeaderboardsWindowView/referralsBattleList/row0/name"), "<b>x</b>&amp;");
            EXPECT_EQ(View().TimeLeftOf(Tab::ReferralsBattle).Text(),
                      Term("Leaderboards.TimeLeft").With("DAYS", 0).With("HOURS", 0).With("MINUTES", 0).Text())
                << "a date that does not parse runs no countdown";
        }
        Close();
    }
}

TEST_F(LeaderboardsWindowTest, TheCountdownShowsDaysHoursAndMinutesAndStopsAtTheEnd) {
    const auto shows = [](int days, int hours, int minutes) {
        return Term("Leaderboards.TimeLeft").With("DAYS", days).With("HOURS", hours).With("MINUTES", minutes).Text();
    };
    // The end lies 1 day, 2 hours, 3 minutes and 59 seconds ahead. Minutes are rounded down, and
    // the 59 seconds absorb the time that opening and tapping take, so 3 is still shown.
    http_.Route("referrals-battle", 200, Board(3, QJsonValue::Null, kNow.addSecs(((24 + 2) * 60 + 3) * 60 + 59)));
    // Ninety seconds show as 1 minute and run out within the 120 seconds advanced below. The
    // all-time ranking ended a day ago and must show zeros rather than a negative time.
    http_.Route("weekly", 200, Board(3, QJsonValue::Null, kNow.addSecs(90)));
    http_.Route("all-time", 200, Board(3, QJsonValue::Null, kNow.addDays(-1)));
    Open();
    EXPECT_EQ(View().TimeLeftOf(Tab::ReferralsBattle).Text(), shows(1, 2, 3));
    // A tab loads when it is first shown, so both are visited before their countdowns are read.
    Tap("LeaderboardsWindowView/tab1");
    Tap("LeaderboardsWindowView/tab2");
    Advance(1);
    EXPECT_EQ(View().TimeLeftOf(Tab::Weekly).Text(), shows(0, 0, 1));
    EXPECT_EQ(View().TimeLeftOf(Tab::AllTime).Text(), shows(0, 0, 0));

    // The other tabs' countdowns go on while the all-time tab is shown.
    Advance(120);
    // After 120 seconds the weekly countdown has passed its end and rests at zero, while the
    // battle's has gone from 3 minutes to 1.
    EXPECT_EQ(View().TimeLeftOf(Tab::Weekly).Text(), shows(0, 0, 0));
    EXPECT_EQ(View().TimeLeftOf(Tab::ReferralsBattle).Text(), shows(1, 2, 1));
    EXPECT_EQ(RequestsTo("weekly"), 1) << "a period's end reloads nothing";
    EXPECT_EQ(Names(Tab::Weekly).size(), 3u);
}

TEST_F(LeaderboardsWindowTest, TheEndDateIsReadInEachFormABackendWrites) {
    const QString dayHourAndAHalf =
        Term("Leaderboards.TimeLeft").With("DAYS", 1).With("HOURS", 1).With("MINUTES", 30).Text();
    const QString nothing = Term("Leaderboards.TimeLeft").With("DAYS", 0).With("HOURS", 0).With("MINUTES", 0).Text();
    // From noon on 6 March to 13:30 on the 7th is 1 day, 1 hour and 30 minutes. An offset is
    // applied, so 16:30+03:00 is the same moment, and a time without a zone counts as UTC. The
    // slashed form puts the month first, so 13/07 is no date; without a time it means midnight, 12
    // hours away.
    const std::pair<const char*, QString> cases[] = {
        {"2030-03-07T13:30:00Z", dayHourAndAHalf},
        {"2030-03-07T13:30:00.1234567Z", dayHourAndAHalf},
        {"2030-03-07T16:30:00+03:00", dayHourAndAHalf},
        {"2030-03-07T13:30:00", dayHourAndAHalf},
        {"03/07/2030 13:30:00", dayHourAndAHalf},
        {" 03/07/2030 13:30:00 ", dayHourAndAHalf},
        {"03/07/2030", Term("Leaderboards.TimeLeft").With("DAYS", 0).With("HOURS", 12).With("MINUTES", 0).Text()},
        {"13/07/2030 13:30:00", nothing},
        {"03/07/2030 13:30:00 PM", nothing},
        {"soon", nothing},
    };
    for (const auto& [endDate, shown] : cases) {
        // Only the end date is replaced, so a wrong countdown can come from nothing else in the
        // answer.
        QJsonObject board = QJsonDocument::fromJson(Board(3)).object();
        board["endDate"] = endDate;
        http_.Route("weekly", 200, QJsonDocument(board).toJson());
        // Half a minute early, so that the seconds that the opening takes leave the minutes as they are.
        Time::SetDeviceClock(
            std::chrono::system_clock::time_point(std::chrono::milliseconds(kNow.addSecs(-30).toMSecsSinceEpoch())));
        Open();
        Tap("LeaderboardsWindowView/tab1");
        Advance(1);
        EXPECT_EQ(View().TimeLeftOf(Tab::Weekly).Text(), shown) << endDate;
        Close();
    }
}

TEST_F(LeaderboardsWindowTest, EachOpeningStartsOnTheTabShownLastAndLoadsItAgain) {
    Open();
    Tap("LeaderboardsWindowView/tab1");
    Advance(1);
    Close();
    // The last tab is kept by the class and not by the open window, so it survives the closing.
    EXPECT_EQ(LeaderboardsWindowController::LastActiveTab(), Tab::Weekly);
    Open();
    EXPECT_EQ(View().GetCurrentTab(), Tab::Weekly);
    // The weekly list is requested once by the tap and once by the reopening. The battle list is
    // not requested again, because the new opening starts on the weekly tab.
    EXPECT_EQ(RequestsTo("weekly"), 2);
    EXPECT_EQ(RequestsTo("referrals-battle"), 1);
}

TEST_F(LeaderboardsWindowTest, ARefillShowsExactlyTheRowsOfTheAnswer) {
    http_.Route("referrals-battle", 200, Board(21));
    Open();
    EXPECT_EQ(Names(Tab::ReferralsBattle).size(), 21u);
    EXPECT_EQ(View().EntriesAmounts()[0].value<Term>().Text(),
              Term("Leaderboards.Participants").With("AMOUNT", 21).Text());
    EXPECT_TRUE(View().RewardCaptionsShown()[0].toBool());
    Close();
    // Fewer rows than before: had the refill only overwritten the first five, 16 rows of the old
    // answer would remain.
    http_.Route("referrals-battle", 200, Board(5));
    Open();
    EXPECT_EQ(Names(Tab::ReferralsBattle),
              (std::vector<QString>{"player1", "player2", "player3", "player4", "player5"}));
    // The first place has 1 * 2 referrals, hence "2".
    EXPECT_EQ(View().RowsOf(Tab::ReferralsBattle).At(0).ReferralsText.Text(),
              Term("Leaderboards.Referrals").With("REFERRALS_COUNT", "2").Text());
    Close();

    // A ranking without prizes hides the caption and every row's chip.
    QJsonObject unpaid = QJsonDocument::fromJson(Board(5)).object();
    // The prize for place 1 is present but worth 0 crystals, and that counts as no prize at all.
    unpaid["availableRewards"] = QJsonArray{QJsonObject{{"position", 1}, {"crystalsAmount", 0}}};
    http_.Route("referrals-battle", 200, QJsonDocument(unpaid).toJson());
    Open();
    EXPECT_FALSE(View().RewardCaptionsShown()[0].toBool());
    EXPECT_FALSE(IsShown("LeaderboardsWindowView/rewardCaption"));
    EXPECT_FALSE(View().RowsOf(Tab::ReferralsBattle).At(0).IsRewardShown);
}

}  // namespace
}  // namespace zovu::client::reward::windows
