#pragma once

#include <array>
#include <optional>

#include "client/reward/backend/BackendRecords.h"
#include "client/reward/windows/BaseWindowView.h"
#include "client/reward/windows/history/ErrorTerms.h"
#include "client/reward/windows/history/HistoryItemView.h"
#include "platform/engine/ui/CellList.h"

namespace zovu::client::reward::windows {

enum class HistoryTabType { User = 0, Referrals = 1 };

/// What a tab's part of the window shows while it is on screen.
enum class PanelState { Loading = 0, Content = 1, Error = 2 };

struct HistoryTabCell {
    Q_GADGET
    ZOVU_CELL_FIELD(zovu::engine::Term, Title)
};

/// The ads that the player, or the player's referrals, watched day by day, with the crystals they earned and the
/// totals under each tab's list. Each tab keeps its own list and state, and the loading, content and error panels
/// always show those of the tab on screen.
class HistoryAdsWindowView : public BaseWindowView {
    Q_OBJECT
    ZOVU_LIST(HistoryTabCell, Tabs)
    ZOVU_LIST(HistoryItemView, UserDays)
    ZOVU_LIST(HistoryItemView, ReferralsDays)
    ZOVU_PROPERTY(int, CurrentTab)
    /// A `PanelState` of the tab on screen.
    ZOVU_PROPERTY(int, State)
    ZOVU_PROPERTY(QString, ErrorTerm)
    ZOVU_PROPERTY(engine::Term, UserAdsTotal)
    ZOVU_PROPERTY(engine::Term, UserCrystalsTotal)
    ZOVU_PROPERTY(engine::Term, ReferralsAdsTotal)
    ZOVU_PROPERTY(engine::Term, ReferralsCrystalsTotal)

public:
    /// Shows the tab and raises `OnTabChanged`.
    void SwitchTab(HistoryTabType tab);
    HistoryTabType GetCurrentTab() const { return static_cast<HistoryTabType>(CurrentTab()); }

    void ShowLoading(HistoryTabType tab);
    /// Shows the tab's list.
    void HideLoading(HistoryTabType tab);
    void ShowError(HistoryTabType tab, ErrorType type);
    PanelState StateOf(HistoryTabType tab) const { return panels_[Index(tab)].State; }

    /// Fills the tab's list and totals; a day whose date does not parse fails the whole tab, which then keeps what
    /// it showed. False with the reason on a failure.
    bool UpdateHistoryData(HistoryTabType tab, const AdHistory& history, QString& failure);
    bool UpdateUserHistoryData(const AdHistory& history, QString& failure) {
        return UpdateHistoryData(HistoryTabType::User, history, failure);
    }
    bool UpdateReferralsHistoryData(const AdHistory& history, QString& failure) {
        return UpdateHistoryData(HistoryTabType::Referrals, history, failure);
    }

    /// The day that a date text names, written "dd.MM.yy"; empty when it names none.
    static QString FormatDay(const QString& date);
    static QString FormatCrystalsValue(float value) { return FormatCrystalsTotal(value, CurrentDecimalPoint()); }

    Q_INVOKABLE void ClickTab(int tab) { SwitchTab(static_cast<HistoryTabType>(tab)); }
    Q_INVOKABLE void ClickRetry();

    ErrorTerms errors{"History.InvalidToken", "History.InvalidData", "History.AccessDenied",
                      "History.NotFound",     "History.ServerError", "History.UnknownError"};

signals:
    void OnTabChanged(HistoryTabType tab);
    void OnRetry();

protected:
    void Wake() override;

private:
    struct Panel {
        PanelState State = PanelState::Loading;
        QString ErrorTerm;
    };

    static int Index(HistoryTabType tab) { return tab == HistoryTabType::Referrals ? 1 : 0; }
    void SetPanel(HistoryTabType tab, Panel panel);
    void ShowPanelOfCurrentTab();

    std::array<Panel, 2> panels_;
    /// What each tab shows, written again in a new language.
    std::array<std::optional<AdHistory>, 2> shown_;
};

}  // namespace zovu::client::reward::windows
