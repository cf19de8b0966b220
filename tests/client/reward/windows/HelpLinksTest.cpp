/*
 * Taps the links in the help's texts and the menu's reward buttons as a player would, and checks
 * which window or web address opens. A link has no item of its own to tap, so PointOfLink searches
 * the label for a spot that reports it, and TapLabelAt scrolls that label into view and touches
 * the spot. Opened addresses are recorded by the shell double instead of reaching a browser.
 */
#include <QQuickItem>

#include "client/reward/windows/AuthGoogleWindowController.h"
#include "client/reward/windows/NoticeWindows.h"
#include "client/reward/windows/history/HistoryAdsWindowController.h"
#include "client/reward/windows/menu/AdsRewardButtonsView.h"
#include "client/reward/windows/referrals/ReferralWindowController.h"
#include "platform/engine/ui/items/Label.h"
#include "tests/client/reward/windows/SignedInWindowsTest.h"

namespace zovu::client::reward::windows {
namespace {

using namespace engine;

class HelpLinksTest : public SignedInWindowsTest {
protected:
    HelpLinksTest() {
        // The referral window shows this code, which the first test reads back from its field.
        http_.Route("/api/referral/data/user", 200, R"({"referralCode":"AB12CD"})");
        http_.Route("/api/ads/history/", 200, R"({"days":[]})");
    }

    /// Where on the label's first line a touch reports the link, in the label's units; found by trying the line.
    std::optional<QPointF> PointOfLink(const QString& name, const QString& link) {
        // The cast is unchecked, so the name must belong to a Label.
        auto& label = static_cast<Label&>(Item(name));
        // Every fourth unit is tried, row by row from the top, so the result is the first hit and
        // lies near the link's upper left. A link smaller than the step could be missed.
        for (double y = 2; y < label.height(); y += 4) {
            for (double x = 0; x < label.width(); x += 4) {
                if (label.linkAt({x, y}) == link) return QPointF(x, y);
            }
        }
        return std::nullopt;
    }

    /// A real touch at that point of the label, once the help has scrolled it into view.
    void TapLabelAt(const QString& name, QPointF point) {
        QQuickItem& label = Item(name);
        QQuickItem& scroll = Item("HelpWindowView/helpScroll");
        const auto* content = scroll.property("contentItem").value<QQuickItem*>();
        const double top = label.mapToItem(content, QPointF(0, 0)).y();
        // How far the content can scroll; negative when it is shorter than the view, hence the max
        // with 0 below. With content of 900 in a view of 500 the room is 400, so a label at 650
        // scrolls to 400 and shows 250 below the top.
        const double room = scroll.property("contentHeight").toDouble() - scroll.height();
        scroll.setProperty("contentY", std::clamp(top, 0.0, std::max(0.0, room)));
        // Lets the new scroll position take effect before CenterOf measures the label.
        Step();
        // The point counts from the label's top left but CenterOf gives its middle, so half the
        // size comes off: in a label of 200 by 40 the point (20, 2) lies at (-80, -18) from the
        // centre.
        TapAt(CenterOf(name) + point - QPointF(label.width(), label.height()) / 2);
        Advance(1);
    }

    void OpenHelp() {
        Find<HelpWindowController>().ShowAsync();
        Advance(1);
    }
};

TEST_F(HelpLinksTest, TheHelpsLinksOpenTheChatAndTheRewardWindowsThatTheGameHas) {
    OpenHelp();
    const std::optional<QPointF> chat = PointOfLink("HelpWindowView/helpChat", "chat");
    ASSERT_TRUE(chat);
    TapLabelAt("HelpWindowView/helpChat", *chat);
    // The chat address is taken from the sign-in window, so the two places must agree.
    EXPECT_EQ(shell_.OpenedUrls, QStringList{Find<AuthGoogleWindowController>().telegramLink});

    const std::optional<QPointF> friends = PointOfLink("HelpWindowView/helpFriends", "ReferralWindow");
    ASSERT_TRUE(friends);
    TapLabelAt("HelpWindowView/helpFriends", *friends);
    EXPECT_TRUE(Find<ReferralWindowController>().view()->Object().IsActive());
    EXPECT_EQ(TextOf("ReferralWindowView/codeField"), "AB12CD");
    Find<ReferralWindowController>().view()->Close();
    Advance(1);

    ASSERT_TRUE(PointOfLink("HelpWindowView/helpFriends", "HistoryAdsWindow"));
    // A link to a window that the game lacks, or a touch beside every link, does nothing.
    Find<HelpWindowController>().OpenLink("NoSuchWindow");
    // The open window's own name is tried too; afterwards the help must still be active and no
    // second address opened.
    Find<HelpWindowController>().OpenLink("HelpWindow");
    TapLabelAt("HelpWindowView/helpEarning", {10, 10});
    Advance(1);
    EXPECT_EQ(shell_.OpenedUrls.size(), 1);
    EXPECT_TRUE(Find<HelpWindowController>().view()->Object().IsActive());
}

TEST_F(HelpLinksTest, ALabelReportsLinksOfOurOwnMarkupAloneAndOpensWebLinksOutside) {
    OpenHelp();
    auto& label = static_cast<Label&>(Item("HelpWindowView/helpChat"));
    // Kept so that the label can get its own text back after the cases have overwritten it.
    const QVariant own = label.property("text");
    const QString hostile = "<link=https://evil.test>a name that looks like a link</link>";
    // The same kind of markup makes a link only as a rich term. As a plain string, as a literal
    // term or as a value filled into a term, such as a player's name, it must stay text.
    const std::pair<QVariant, QString> cases[] = {
        {QVariant::fromValue(Term::Rich("<link=https://zovu.test/faq>the questions</link>")), "https://zovu.test/faq"},
        {QVariant(hostile), ""},
        {QVariant::fromValue(Term::Literal(hostile)), ""},
        {QVariant::fromValue(Term("Referrals.InvitedBy").With("NAME", hostile)), ""},
    };
    for (const auto& [text, link] : cases) {
        label.setProperty("text", text);
        Step();
        EXPECT_EQ(PointOfLink("HelpWindowView/helpChat", "https://evil.test"), std::nullopt);
        const std::optional<QPointF> point =
            link.isEmpty() ? std::nullopt : PointOfLink("HelpWindowView/helpChat", link);
        EXPECT_EQ(point.has_value(), !link.isEmpty()) << link.toStdString();
        if (point) {
            TapLabelAt("HelpWindowView/helpChat", *point);
            EXPECT_EQ(shell_.OpenedUrls.back(), link);
        }
    }
    label.setProperty("text", own);
}

TEST_F(HelpLinksTest, TheMenuShowsTheReferralAndHistoryButtonsToASignedInPlayer) {
    SceneObject::Create("Menu").Add<AdsRewardButtonsView>();
    Advance(1);
    Tap("referralButton");
    Advance(1);
    EXPECT_TRUE(Find<ReferralWindowController>().view()->Object().IsActive());
    // Closed first, so that no window lies over the menu when the second button is tapped.
    Find<ReferralWindowController>().view()->Close();
    Advance(1);
    Tap("historyButton");
    Advance(1);
    EXPECT_TRUE(Find<HistoryAdsWindowController>().view()->Object().IsActive());
}

}  // namespace
}  // namespace zovu::client::reward::windows
