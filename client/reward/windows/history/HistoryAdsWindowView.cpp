/*
 * Holds a panel and a history for each tab and copies the current tab's panel to the properties
 * that the window shows. Panel changes go through SetPanel, so changing a tab off screen leaves
 * the visible one as it is. Lists and totals are written separately by UpdateHistoryData, which
 * does not touch the panels; HideLoading brings them into view.
 */
#include "client/reward/windows/history/HistoryAdsWindowView.h"

#include <QDateTime>

#include "platform/engine/text/Localization.h"

namespace zovu::client::reward::windows {

using namespace engine;

void HistoryAdsWindowView::Wake() {
    BaseWindowView::Wake();
    Tabs().Assign({{Term("History.UserTab")}, {Term("History.ReferralsTab")}});
    connect(&Localization::Instance(), &Localization::LanguageChanged, this, [this] {
        QString failure;
        for (const HistoryTabType tab : {HistoryTabType::User, HistoryTabType::Referrals}) {
            // A copy, because UpdateHistoryData writes the slot that this is read from. A tab
            // without a history yet is left alone.
            if (const auto shown = shown_[Index(tab)]) UpdateHistoryData(tab, *shown, failure);
        }
    });
}

void HistoryAdsWindowView::SwitchTab(HistoryTabType tab) {
    SetCurrentTab(Index(tab));
    // Must follow SetCurrentTab, since the panel is picked by the current index.
    ShowPanelOfCurrentTab();
    emit OnTabChanged(tab);
}

void HistoryAdsWindowView::ShowLoading(HistoryTabType tab) {
    SetPanel(tab, {PanelState::Loading, {}});
}

void HistoryAdsWindowView::HideLoading(HistoryTabType tab) {
    SetPanel(tab, {PanelState::Content, {}});
}

void HistoryAdsWindowView::ShowError(HistoryTabType tab, ErrorType type) {
    SetPanel(tab, {PanelState::Error, errors.Of(type)});
}

void HistoryAdsWindowView::SetPanel(HistoryTabType tab, Panel panel) {
    panels_[Index(tab)] = std::move(panel);
    ShowPanelOfCurrentTab();
}

void HistoryAdsWindowView::ShowPanelOfCurrentTab() {
    const Panel& panel = panels_[CurrentTab()];
    SetState(static_cast<int>(panel.State));
    SetErrorTerm(panel.ErrorTerm);
}

void HistoryAdsWindowView::ClickRetry() {
    // Shown before the signal, so that a failure handled during it can replace the loading panel.
    ShowLoading(GetCurrentTab());
    emit OnRetry();
}

QString HistoryAdsWindowView::FormatDay(const QString& date) {
    const QString text = date.trimmed();
    // The calendar date as written: neither the zone that the time names nor a fraction of a second that rounds up
    // to midnight moves it to another day.
    const QDate written = QDate::fromString(text.left(10), Qt::ISODate);
    QDate day = written;
    // A text longer than a date must parse as a whole: "2024-03-05 10:00:00" gets its T and gives
    // "05.03.24", while "2024-03-05 soon" gives an empty text.
    if (text.size() > 10) {
        QString time = text;
        if (time[10] == ' ') time[10] = 'T';
        const QDate parsed = QDateTime::fromString(time, Qt::ISODateWithMs).date();
        day = parsed.isValid() && written.isValid() ? written : parsed;
    }
    return day.isValid() ? day.toString("dd.MM.yy") : QString();
}

bool HistoryAdsWindowView::UpdateHistoryData(HistoryTabType tab, const AdHistory& history, QString& failure) {
    // The rows are built before anything is assigned, so a bad date leaves the old list and totals
    // whole. A history without days gives an empty list and true.
    std::vector<HistoryItemView> rows;
    rows.reserve(history.days.size());
    for (const DayHistory& day : history.days) {
        const QString shown = FormatDay(day.date);
        if (shown.isEmpty()) {
            failure = QString("The day '%1' is not a date").arg(day.date.left(40));
            return false;
        }
        rows.emplace_back().Setup(shown, day.adsCount, day.crystalsCount);
    }
    shown_[Index(tab)] = history;
    const bool user = tab == HistoryTabType::User;
    (user ? UserDays() : ReferralsDays()).Assign(rows);
    const Term ads = Term("History.TotalAds").With("AMOUNT", history.totalAdsCount);
    const Term crystals = Term("History.TotalCrystals").With("AMOUNT", FormatCrystalsValue(history.totalCrystalsCount));
    if (user) {
        SetUserAdsTotal(ads);
        SetUserCrystalsTotal(crystals);
    } else {
        SetReferralsAdsTotal(ads);
        SetReferralsCrystalsTotal(crystals);
    }
    return true;
}

}  // namespace zovu::client::reward::windows

#include "moc_HistoryAdsWindowView.cpp"
