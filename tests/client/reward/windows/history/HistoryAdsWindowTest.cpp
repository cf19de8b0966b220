#include <gmock/gmock.h>

#include "client/reward/windows/history/HistoryAdsWindowController.h"
#include "platform/engine/text/Localization.h"
#include "tests/client/reward/windows/SignedInWindowsTest.h"

namespace zovu::client::reward::windows {
namespace {

using namespace engine;

constexpr const char* kUserPath = "/api/ads/history/user";
constexpr const char* kReferralsPath = "/api/ads/history/referrals";

const QByteArray kUserHistory = R"({"days":[
    {"date":"2025-03-07","adsCount":3,"crystalsCount":12.5},
    {"date":"2025-03-06T23:30:00-05:00","adsCount":1,"crystalsCount":3.10},
    {"date":"2025-03-05T00:00:00Z","adsCount":2,"crystalsCount":4.00},
    {"date":"2025-03-04 10:00:00","adsCount":0,"crystalsCount":0}],
    "totalAdsCount":6,"totalCrystalsCount":19.6})";

const QByteArray kReferralsHistory =
    R"({"days":[{"date":"2025-03-07","adsCount":5,"crystalsCount":0.05}],"totalAdsCount":5,"totalCrystalsCount":0.05})";

class HistoryAdsWindowTest : public SignedInWindowsTest {
protected:
    HistoryAdsWindowTest() {
        http_.Route(kUserPath, 200, kUserHistory);
        http_.Route(kReferralsPath, 200, kReferralsHistory);
    }

    HistoryAdsWindowController& Controller() { return Find<HistoryAdsWindowController>(); }
    HistoryAdsWindowView& View() { return *Controller().view(); }

    void Open() { OpenWindow<HistoryAdsWindowController>(); }
    void Close() { CloseWindow<HistoryAdsWindowController>(); }

    static QStringList Rows(const CellList<HistoryItemView>& days) {
        QStringList rows;
        for (int i = 0; i < days.Count(); ++i) {
            const HistoryItemView day = days.At(i);
            rows << day.Date.Text() + " | " + day.Ads.Text() + " | " + day.Crystals.Text();
        }
        return rows;
    }
};

TEST_F(HistoryAdsWindowTest, ShowsEachDayAsItsCalendarDateWithItsAdsCrystalsAndTotals) {
    Open();
    EXPECT_EQ(View().State(), static_cast<int>(PanelState::Content));
    EXPECT_THAT(Rows(View().UserDays()), testing::ElementsAre("07.03.25 | Ads: 3 | +12.5 ", "06.03.25 | Ads: 1 | +3.1 ",
                                                              "05.03.25 | Ads: 2 | +4 ", "04.03.25 | Ads: 0 | +0 "));
    EXPECT_EQ(View().UserAdsTotal().Text(), "Ads in all: 6");
    EXPECT_EQ(View().UserCrystalsTotal().Text(), "Earned: 19.60 ");
    EXPECT_TRUE(IsShown("HistoryAdsWindowView/userDays"));
    EXPECT_FALSE(IsShown("HistoryAdsWindowView/historyError"));
}

TEST_F(HistoryAdsWindowTest, ADayIsTheDateAsWrittenWhateverTheTimeAfterIt) {
    const std::pair<QString, QString> cases[] = {
        {"2025-03-07", "07.03.25"},
        {"2025-03-06T23:30:00-05:00", "06.03.25"},
        {"2025-03-06T01:00:00+09:00", "06.03.25"},
        // A fraction of a second that rounds up to midnight is still the day it was written on.
        {"2025-03-06T23:59:59.9999999Z", "06.03.25"},
        {"2025-03-06 23:59:59.9996", "06.03.25"},
        // What follows the date must be a time, or the day does not parse.
        {"2025-03-06T", ""},
        {"2025-03-06 at noon", ""},
        {"2025-03-06T25:00:00Z", ""},
        {"2025-02-30", ""},
        {"yesterday", ""},
    };
    for (const auto& [date, shown] : cases)
        EXPECT_EQ(HistoryAdsWindowView::FormatDay(date), shown) << date.toStdString();
}

TEST_F(HistoryAdsWindowTest, TotalsKeepTwoDecimalsFromOneOnAndDaysTrimThemInTheCurrentLanguage) {
    struct Case {
        float Value;
        QString Total;
        QString Day;
    };
    const Case cases[] = {
        {0, "0", "0"},         {0.05f, "0.05", "0.05"},   {12.5f, "12.50", "12.5"},      {1, "1.00", "1"},
        {3.1f, "3.10", "3.1"}, {0.126f, "0.126", "0.13"}, {1234.5f, "1234.50", "1234.5"}};
    for (const Case& c : cases) {
        EXPECT_EQ(HistoryAdsWindowView::FormatCrystalsValue(c.Value), c.Total) << c.Value;
        HistoryItemView day;
        day.Setup("07.03.25", 1, c.Value);
        EXPECT_EQ(day.Crystals.Text(), "+" + c.Day + " ") << c.Value;
    }
    Localization::Instance().SetLanguage("ru");
    EXPECT_EQ(HistoryAdsWindowView::FormatCrystalsValue(12.5f), "12,50");
    EXPECT_EQ(HistoryAdsWindowView::FormatCrystalsValue(0.05f), "0,05");
    Open();
    EXPECT_EQ(View().UserDays().At(0).Crystals.Text(), "+12,5 ");
    Localization::Instance().SetLanguage("en");
    EXPECT_EQ(View().UserDays().At(0).Crystals.Text(), "+12.5 ") << "an open window follows the language";
    EXPECT_EQ(View().UserCrystalsTotal().Text(), "Earned: 19.60 ");
}

TEST_F(HistoryAdsWindowTest, ALoadedTabShowsAgainWithoutARequestAndRetryAsksAgain) {
    Open();
    Tap("HistoryAdsWindowView/tab1");
    Advance(1);
    EXPECT_EQ(View().GetCurrentTab(), HistoryTabType::Referrals);
    EXPECT_THAT(Rows(View().ReferralsDays()), testing::ElementsAre("07.03.25 | Ads: 5 | +0.05 "));
    EXPECT_EQ(View().ReferralsCrystalsTotal().Text(), "Earned: 0.05 ");

    Tap("HistoryAdsWindowView/tab0");
    Tap("HistoryAdsWindowView/tab1");
    Advance(1);
    EXPECT_EQ(RequestsTo(kUserPath), 1);
    EXPECT_EQ(RequestsTo(kReferralsPath), 1);

    http_.Route(kReferralsPath, 500, R"({"error":"boom"})");
    View().ClickRetry();
    EXPECT_EQ(View().State(), static_cast<int>(PanelState::Loading));
    Advance(1);
    EXPECT_EQ(RequestsTo(kReferralsPath), 2);
    EXPECT_EQ(View().ErrorTerm(), "History.ServerError");
    http_.Route(kReferralsPath, 200, kReferralsHistory);
    Tap("HistoryAdsWindowView/retryButton");
    Advance(1);
    EXPECT_EQ(View().State(), static_cast<int>(PanelState::Content));
    EXPECT_EQ(RequestsTo(kUserPath), 1) << "a retry asks for the tab on screen alone";
}

TEST_F(HistoryAdsWindowTest, EachOpeningStartsOnTheLastTabAndAsksForItOnce) {
    Open();
    Tap("HistoryAdsWindowView/tab1");
    Advance(1);
    Close();
    http_.Requests.clear();

    Open();
    EXPECT_EQ(View().GetCurrentTab(), HistoryTabType::Referrals);
    EXPECT_EQ(HistoryAdsWindowController::LastActiveTab(), HistoryTabType::Referrals);
    EXPECT_EQ(RequestsTo(kReferralsPath), 1);
    EXPECT_EQ(RequestsTo(kUserPath), 0);
    EXPECT_EQ(View().State(), static_cast<int>(PanelState::Content));
}

TEST_F(HistoryAdsWindowTest, EachTabsAnswerFillsOnlyThatTabAndThePanelsFollowTheTabOnScreen) {
    // Both answers come in one frame, after the player has moved to the other tab.
    http_.Route(kReferralsPath, 500, "{}");
    Controller().ShowAsync();
    Step();
    View().SwitchTab(HistoryTabType::Referrals);
    Advance(1);
    EXPECT_EQ(View().State(), static_cast<int>(PanelState::Error));
    EXPECT_EQ(View().ErrorTerm(), "History.ServerError");
    EXPECT_EQ(View().UserDays().Count(), 4) << "the other tab's answer filled its own list";

    View().SwitchTab(HistoryTabType::User);
    EXPECT_EQ(View().State(), static_cast<int>(PanelState::Content));
    EXPECT_EQ(View().ErrorTerm(), "");
    EXPECT_TRUE(IsShown("HistoryAdsWindowView/userDays"));
    EXPECT_EQ(RequestsTo(kUserPath), 1);

    // The other way round: a failure for the tab not on screen leaves the one on screen as it is.
    Close();
    http_.Route(kUserPath, 404, "{}");
    http_.Route(kReferralsPath, 200, kReferralsHistory);
    Controller().ShowAsync();
    Step();
    View().SwitchTab(HistoryTabType::Referrals);
    Advance(1);
    EXPECT_EQ(View().State(), static_cast<int>(PanelState::Content));
    EXPECT_TRUE(IsShown("HistoryAdsWindowView/referralsDays"));
    View().SwitchTab(HistoryTabType::User);
    Advance(1);
    EXPECT_EQ(View().ErrorTerm(), "History.NotFound");
    EXPECT_EQ(RequestsTo(kUserPath), 3) << "a tab that failed asks again when it is shown again";
}

TEST_F(HistoryAdsWindowTest, EveryFailureAndEveryBadAnswerShowsItsText) {
    struct Case {
        int Status;
        QByteArray Body;
        QString Term;
    };
    const Case cases[] = {
        {400, R"({"error":"bad"})", "History.InvalidData"},
        {401, R"({"error":"expired"})", "History.InvalidToken"},
        {403, "{}", "History.AccessDenied"},
        {404, "{}", "History.NotFound"},
        {500, "<html>", "History.ServerError"},
        {502, "", "History.UnknownError"},
        {0, "", "History.UnknownError"},
        {200, "not json", "History.InvalidData"},
        {200, R"({"days":"x"})", "History.InvalidData"},
        {200, R"([1,2])", "History.InvalidData"},
        {200, R"({"days":[{"date":"yesterday","adsCount":1,"crystalsCount":1}]})", "History.InvalidData"},
        {200, R"({"days":[{"date":"2025-03-07","adsCount":1},{"adsCount":2}]})", "History.InvalidData"},
        {200, R"({"days":[{"date":"2025-02-30"}]})", "History.InvalidData"},
        {200, R"({})", ""},
    };
    for (const Case& c : cases) {
        http_.Route(kUserPath, c.Status, c.Body);
        Open();
        EXPECT_EQ(View().ErrorTerm(), c.Term) << c.Status << " " << c.Body.toStdString();
        EXPECT_EQ(IsShown("HistoryAdsWindowView/historyError"), !c.Term.isEmpty()) << c.Body.toStdString();
        EXPECT_EQ(IsShown("HistoryAdsWindowView/userDays"), c.Term.isEmpty()) << c.Body.toStdString();
        if (c.Term.isEmpty()) {
            EXPECT_TRUE(IsShown("HistoryAdsWindowView/emptyText"));
            EXPECT_EQ(View().UserAdsTotal().Text(), "Ads in all: 0");
        }
        Close();
    }
}

}  // namespace
}  // namespace zovu::client::reward::windows
