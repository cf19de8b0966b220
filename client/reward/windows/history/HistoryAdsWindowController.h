#pragma once

#include <array>
#include <optional>

#include "client/reward/windows/BaseWindowController.h"
#include "client/reward/windows/history/HistoryAdsWindowView.h"

namespace zovu::client::reward::windows {

/// Loads each tab of the ad history once per opening, as it is first shown. Each opening starts on the tab that the
/// player last looked at in this run of the game. An answer fills only its own tab, and one that comes after its
/// request was replaced, or after the window closed, is dropped.
class HistoryAdsWindowController : public WindowController<HistoryAdsWindowView> {
    Q_OBJECT

public:
    /// The tab that the next opening starts on.
    static HistoryTabType LastActiveTab();

private:
    enum class Load { None, Loading, Loaded };

    struct Tab {
        Load State = Load::None;
        std::optional<AdHistory> Cache;
        /// Raised by every request and every close, so that only the latest request's answer counts.
        int Request = 0;
    };

    void OnCreate() override;
    void PrepareOpening() override;
    void HandleTabChanged(HistoryTabType tab);
    void HandleRetry();
    void DropAll();
    void RequestHistory(HistoryTabType tab);
    void HandleAnswer(HistoryTabType tab, const RequestResult& result);
    Tab& TabOf(HistoryTabType tab) { return tabs_[tab == HistoryTabType::Referrals ? 1 : 0]; }

    std::array<Tab, 2> tabs_;
    bool isInitialTabSet_ = false;
};

}  // namespace zovu::client::reward::windows
