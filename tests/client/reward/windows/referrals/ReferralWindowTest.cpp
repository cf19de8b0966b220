/*
 * Checks the referral window from the answer of its one request to the texts, copy buttons, share
 * call and error panel. The fixture routes a good answer in its constructor; a test may replace
 * it, open the window and read the view or the fake system shell. Each opening sends a new
 * request, so loops over cases set the route before opening and close the window after each pass.
 * The language is switched in several tests, since the texts and number formats follow it.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>

#include <gmock/gmock.h>

#include "client/reward/windows/referrals/ReferralWindowController.h"
#include "platform/engine/text/Localization.h"
#include "platform/engine/ui/items/Label.h"
#include "tests/client/reward/windows/SignedInWindowsTest.h"

namespace zovu::client::reward::windows {
namespace {

using namespace engine;

constexpr const char* kPath = "/api/referral/data/user";

// The link is left empty in each answer, so the link that the window shows has to be built from
// the code. The friends are numbered from 0, which makes "friend_1" the second row.
QByteArray Answer(const QString& code, const QString& inviter, int referred, double earnings = 12.5) {
    QJsonArray referrals;
    for (int i = 0; i < referred; ++i) referrals.append(QJsonObject{{"nickname", QString("friend_%1").arg(i)}});
    return QJsonDocument(QJsonObject{{"totalReferrals", referred},
                                     {"totalEarnings", earnings},
                                     {"referrerNickname", inviter},
                                     {"referralCode", code},
                                     {"referralLink", ""},
                                     {"referrals", referrals}})
        .toJson();
}

class ReferralWindowTest : public SignedInWindowsTest {
protected:
    ReferralWindowTest() { http_.Route(kPath, 200, Answer("AB12CD", "mira_plays", 2)); }

    ReferralWindowController& Controller() { return Find<ReferralWindowController>(); }
    ReferralWindowView& View() { return *Controller().view(); }

    void Open() { OpenWindow<ReferralWindowController>(); }
    void Close() { CloseWindow<ReferralWindowController>(); }
};

TEST_F(ReferralWindowTest, ShowsTheTotalsTheCodeTheStoreLinkAndThePlayersInvited) {
    Open();
    // The view's states, as these tests meet them: 0 while an answer is awaited, 1 with the
    // content shown, 2 with an error and the retry button.
    EXPECT_EQ(View().State(), 1);
    EXPECT_EQ(TextOf("ReferralWindowView/totalReferrals"), "Friends invited: 2");
    EXPECT_EQ(TextOf("ReferralWindowView/totalEarnings"), "Earned: 12.5 ");
    EXPECT_EQ(TextOf("ReferralWindowView/codeField"), "AB12CD");
    const QString link = "https://play.google.com/store/apps/details?id=games.zovu.party&referrer=AB12CD";
    // It may break after "&", before the code, and nowhere in the code.
    const QString shown = TextOf("ReferralWindowView/linkField");
    // The field holds zero-width spaces (U+200B) as places to break the line, so they are removed
    // before comparing. The clipboard check further down expects the link without them, since they
    // would spoil a pasted address.
    EXPECT_EQ(QString(shown).remove(QChar(0x200B)), link);
    EXPECT_TRUE(shown.endsWith(QString("&") + QChar(0x200B) + "referrer=AB12CD"));
    EXPECT_EQ(TextOf("ReferralWindowView/deviceIdField"), "hash-of-device");
    EXPECT_EQ(TextOf("ReferralWindowView/inviterText"), "You were invited by mira_plays");
    EXPECT_EQ(View().Referrals().Count(), 2);
    EXPECT_EQ(View().Referrals().At(1).Nickname, "friend_1");

    Tap("ReferralWindowView/codeCopyButton");
    EXPECT_EQ(shell_.Clipboard, "AB12CD");
    EXPECT_EQ(TextOf("ReferralWindowView/codeCopyButton"), "Copied!");
    // One button at a time says "Copied!": copying the link afterwards turns the code's button
    // back to "Copy".
    EXPECT_EQ(TextOf("ReferralWindowView/linkCopyButton"), "Copy");
    Tap("ReferralWindowView/linkCopyButton");
    EXPECT_EQ(shell_.Clipboard, link);
    EXPECT_EQ(TextOf("ReferralWindowView/codeCopyButton"), "Copy");
    EXPECT_EQ(TextOf("ReferralWindowView/linkCopyButton"), "Copied!");
    Tap("ReferralWindowView/deviceIdCopyButton");
    EXPECT_EQ(shell_.Clipboard, "hash-of-device");

    Tap("ReferralWindowView/shareButton");
    ASSERT_EQ(shell_.Shared.size(), 1u);
    EXPECT_EQ(shell_.Shared[0].first, "Join me in Zovu");
    // The pair holds the subject first and the message second, and the message must carry both the
    // link and the code.
    EXPECT_THAT(shell_.Shared[0].second.toStdString(), testing::HasSubstr(link.toStdString()));
    EXPECT_THAT(shell_.Shared[0].second.toStdString(), testing::HasSubstr("my code AB12CD"));
    EXPECT_EQ(shell_.ShareTitle, "Share via");

    // The language changes while the window is open. One step is enough for the shown text to
    // follow, and the next share uses the new language without a reopening.
    Localization::Instance().SetLanguage("ru");
    Step();
    EXPECT_EQ(TextOf("ReferralWindowView/totalEarnings"), "Получено: 12,5 ") << "numbers follow the language";
    Tap("ReferralWindowView/shareButton");
    EXPECT_EQ(shell_.ShareTitle, "Поделиться через");
    EXPECT_EQ(shell_.Shared[1].first, "Присоединяйся ко мне в Zovu");
}

TEST_F(ReferralWindowTest, OutsideTextIsShownAsItStandsAndEncodedInTheLink) {
    // The code holds characters with a meaning in an address, and the inviter's name holds markup
    // with a link in it. Both come from outside and must change neither the address nor the label.
    http_.Route(kPath, 200, Answer("../x&id=evil #<b>", "<color=red><link=https://evil.test>me</link>", 0));
    Open();
    EXPECT_EQ(TextOf("ReferralWindowView/codeField"), "../x&id=evil #<b>");
    // The code is percent-encoded as a whole: "/" becomes %2F, "&" %26 and "=" %3D. Its "&id="
    // therefore stays inside the referrer value and cannot add a second id to the address.
    EXPECT_EQ(
        View().ReferralLink(),
        "https://play.google.com/store/apps/details?id=games.zovu.party&referrer=..%2Fx%26id%3Devil%20%23%3Cb%3E");
    EXPECT_EQ(TextOf("ReferralWindowView/inviterText"),
              "You were invited by <color=red><link=https://evil.test>me</link>");
    // linkAt() takes a point in the label's own coordinates, so the label's origin in the scene is
    // subtracted from its centre. An empty result means that there is no link to tap at that
    // point.
    EXPECT_EQ(qobject_cast<Label*>(&Item("ReferralWindowView/inviterText"))
                  ->linkAt(CenterOf("ReferralWindowView/inviterText") -
                           Item("ReferralWindowView/inviterText").mapToScene({0, 0})),
              "");
    Tap("ReferralWindowView/shareButton");
    // In the message the code stands as it is, since a friend may type it in by hand; the encoding
    // belongs to the link alone.
    EXPECT_THAT(shell_.Shared.back().second.toStdString(), testing::HasSubstr("my code ../x&id=evil #<b>"));
}

TEST_F(ReferralWindowTest, TheInviterLineNamesTheInviterAGoneAccountOrNobody) {
    struct Case {
        QString Nickname;
        QString Language;
        QString Line;
    };
    // The nickname "[deleted]" is a marker that is replaced by a phrase in the current language,
    // and an empty nickname means that there was no inviter. Any other name is put into the
    // sentence as it came.
    const Case cases[] = {
        {"mira", "en", "You were invited by mira"},
        {"[deleted]", "en", "You were invited by A DELETED PLAYER"},
        {"[deleted]", "ru", "Тебя пригласил(а) УДАЛЁННЫЙ ИГРОК"},
        {"", "en", "Nobody invited you"},
    };
    for (const Case& c : cases) {
        Localization::Instance().SetLanguage(c.Language);
        http_.Route(kPath, 200, Answer("AB12CD", c.Nickname, 0));
        Open();
        EXPECT_EQ(View().Inviter().Text(), c.Line) << c.Nickname.toStdString();
        Close();
    }
}

TEST_F(ReferralWindowTest, EarningsKeepAtMostTwoDecimalsInTheCurrentLanguage) {
    struct Case {
        double Value;
        QString Language;
        QString Shown;
    };
    // Decimals are rounded, not cut: 0.126 gives "0.13" and 1234.567 gives "1234,57". Trailing
    // zeros are dropped, so 3 stays "3", and thousands are not grouped.
    const Case cases[] = {{12.5, "en", "12.5"}, {3, "en", "3"},       {0.126, "en", "0.13"},
                          {0, "en", "0"},       {12.5, "ru", "12,5"}, {1234.567, "ru", "1234,57"}};
    for (const Case& c : cases) {
        Localization::Instance().SetLanguage(c.Language);
        EXPECT_EQ(ReferralWindowView::FormatDoubleValue(c.Value), c.Shown) << c.Value;
    }
}

TEST_F(ReferralWindowTest, ASecondAnswerReplacesTheWholeList) {
    // The first answer is longer than the second, so rows left over from it would show in the
    // count.
    http_.Route(kPath, 200, Answer("AB12CD", "", 12));
    Open();
    EXPECT_EQ(View().Referrals().Count(), 12);
    http_.Route(kPath, 200, Answer("AB12CD", "", 3));
    View().ClickRetry();
    // Read before time is advanced, while the new answer is still outstanding: the retry goes back
    // to loading at once.
    EXPECT_EQ(View().State(), 0);
    Advance(1);
    EXPECT_EQ(View().Referrals().Count(), 3);
    EXPECT_EQ(RequestsTo(kPath), 2);
    Close();
    Open();
    EXPECT_EQ(RequestsTo(kPath), 3) << "every opening asks again";
}

TEST_F(ReferralWindowTest, EveryFailureAndEveryBadAnswerShowsItsText) {
    struct Case {
        int Status;
        QByteArray Body;
        // The key of the text, not the translated text, so the cases do not depend on the
        // language.
        QString Term;
    };
    // Five statuses have a text of their own; others, such as 429 or 0, share the unknown error. A
    // 200 with a body that cannot be read gets the same text as a 400.
    const Case cases[] = {
        {400, "{}", "Referrals.InvalidData"},
        {401, "{}", "Referrals.InvalidToken"},
        {403, "{}", "Referrals.AccessDenied"},
        {404, "{}", "Referrals.NotFound"},
        {500, "{}", "Referrals.ServerError"},
        {429, "{}", "Referrals.UnknownError"},
        {0, "", "Referrals.UnknownError"},
        {200, "<html>", "Referrals.InvalidData"},
        {200, R"({"referrals":7})", "Referrals.InvalidData"},
    };
    for (const Case& c : cases) {
        http_.Route(kPath, c.Status, c.Body);
        Open();
        EXPECT_EQ(View().State(), 2) << c.Status;
        EXPECT_EQ(View().ErrorTerm(), c.Term) << c.Status << " " << c.Body.toStdString();
        // The error panel replaces the content: retry can be reached, and no data from an earlier
        // pass stays visible.
        EXPECT_TRUE(IsShown("ReferralWindowView/retryButton"));
        EXPECT_FALSE(IsShown("ReferralWindowView/referralContent"));
        Close();
    }

    // Missing keys read as empty: no code, so no link either, and the share text says so plainly.
    http_.Route(kPath, 200, "{}");
    Open();
    EXPECT_EQ(View().State(), 1);
    EXPECT_EQ(View().ReferralLink(), "");
    EXPECT_EQ(View().Inviter().Text(), "Nobody invited you");
}

}  // namespace
}  // namespace zovu::client::reward::windows
