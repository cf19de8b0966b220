/*
 * Turns the view's signals into backend requests and the answers into panels, with a small load
 * state for each tab. An opening, a tab change and a retry all lead to RequestHistory, whose
 * callback ends in HandleAnswer. A request number links the two: an answer counts while its number
 * is still the tab's current one.
 */
#include "client/reward/windows/history/HistoryAdsWindowController.h"

#include "client/reward/backend/Providers.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/storage/Json.h"

namespace zovu::client::reward::windows {

using namespace engine;

namespace {

/// The tab that the player last looked at, for this run of the game.
struct RememberedHistoryTab {
    HistoryTabType Tab = HistoryTabType::User;
};

// Creates the record on first use and hands out a reference, so a write through it is what the
// next opening reads.
RememberedHistoryTab& Remembered() {
    if (RememberedHistoryTab* remembered = App().Find<RememberedHistoryTab>()) return *remembered;
    return App().Provide<RememberedHistoryTab>();
}

const char* NameOf(HistoryTabType tab) {
    return tab == HistoryTabType::Referrals ? "referrals" : "user";
}

}  // namespace

HistoryTabType HistoryAdsWindowController::LastActiveTab() {
    return Remembered().Tab;
}

void HistoryAdsWindowController::OnCreate() {
    WindowController::OnCreate();
    if (!view()) return Log::Error("[HistoryAdsWindowController] View is missing");
    connect(view(), &HistoryAdsWindowView::OnTabChanged, this, &HistoryAdsWindowController::HandleTabChanged);
    connect(view(), &HistoryAdsWindowView::OnRetry, this, &HistoryAdsWindowController::HandleRetry);
    connect(view(), &BaseWindowView::OnWindowClosed, this, &HistoryAdsWindowController::DropAll);
}

void HistoryAdsWindowController::PrepareOpening() {
    DropAll();
    isInitialTabSet_ = false;
    const HistoryTabType tab = LastActiveTab();
    // Loading is set before the switch, so that the panel left from the last opening does not
    // flash up. SwitchTab raises OnTabChanged, and the unset flag keeps HandleTabChanged from
    // sending a second request.
    view()->ShowLoading(tab);
    view()->SwitchTab(tab);
    isInitialTabSet_ = true;
    RequestHistory(tab);
}

void HistoryAdsWindowController::DropAll() {
    // Resets the state but carries the number on: with 3 as the latest request, 4 makes the answer
    // to 3 stale. Starting again from 0 could let an old answer match a new request.
    for (Tab& tab : tabs_) tab = {.Request = tab.Request + 1};
}

void HistoryAdsWindowController::HandleTabChanged(HistoryTabType tab) {
    Remembered().Tab = tab;
    if (!isInitialTabSet_) return;
    // A loaded tab shows its own list again, and one on its way shows its loading.
    if (TabOf(tab).State != Load::None) return;
    view()->ShowLoading(tab);
    RequestHistory(tab);
}

void HistoryAdsWindowController::HandleRetry() {
    const HistoryTabType tab = view()->GetCurrentTab();
    Tab& state = TabOf(tab);
    // Back to None under a new number, so an answer still on its way cannot overwrite the retry.
    state = {.Request = state.Request + 1};
    RequestHistory(tab);
}

void HistoryAdsWindowController::RequestHistory(HistoryTabType tab) {
    Tab& state = TabOf(tab);
    state.State = Load::Loading;
    const int request = ++state.Request;
    HistoryAdsProvider* provider = HistoryAdsProvider::Instance();
    // Without a provider the tab takes the common failure path, with the Unknown text since no
    // error is attached.
    if (!provider) return HandleAnswer(tab, {.State = RequestState::Failed});

    const QPointer<HistoryAdsWindowController> self = this;
    auto answer = [self, tab, request](const RequestResult& result) {
        if (self && self->view() && self->TabOf(tab).Request == request) self->HandleAnswer(tab, result);
    };
    if (tab == HistoryTabType::Referrals) {
        provider->RequestReferralsAdsHistory(answer);
    } else {
        provider->RequestUserAdsHistory(answer);
    }
}

void HistoryAdsWindowController::HandleAnswer(HistoryTabType tab, const RequestResult& result) {
    Tab& state = TabOf(tab);
    if (result.State == RequestState::Pending) return;
    if (result.State == RequestState::Failed) {
        Log::Error("[HistoryAdsWindowController] Failed to get {} ad history: {}", NameOf(tab), result.Message());
        if (result.Error && result.Error->Code == ErrorType::InvalidToken) {
            Log::Error("[HistoryAdsWindowController] User is not authenticated or session expired");
        }
        view()->ShowError(tab, ErrorOf(result));
        // Back to None, so that showing the tab again sends a new request.
        state = {.Request = state.Request};
        return;
    }

    QString failure;
    std::optional<AdHistory> history = TryFromJson<AdHistory>(result.Response, &failure);
    // The view's refusal of a day that is no date counts as invalid data, just like a response
    // that does not parse.
    if (!history || !view()->UpdateHistoryData(tab, *history, failure)) {
        Log::Error("[HistoryAdsWindowController] Failed to parse {} ad history: {}", NameOf(tab), failure);
        view()->ShowError(tab, ErrorType::InvalidData);
        state = {.Request = state.Request};
        return;
    }
    state.Cache = std::move(history);
    state.State = Load::Loaded;
    view()->HideLoading(tab);
}

}  // namespace zovu::client::reward::windows

#include "moc_HistoryAdsWindowController.cpp"
