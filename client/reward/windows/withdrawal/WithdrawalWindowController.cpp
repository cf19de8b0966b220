/*
 * Drives the withdrawal window: it asks the providers for methods, balance, details and history,
 * keeps the answers and tells the view what to draw. Openings, calls and details panels are
 * numbered, so that a late answer is recognised and does not redraw a state it does not belong to;
 * a balance it carries is still handed to the shared balance object. A withdrawal without a clear
 * answer locks sending until a new balance settles whether it went through.
 */
#include "client/reward/windows/withdrawal/WithdrawalWindowController.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "client/reward/backend/AdsRewardServices.h"
#include "client/reward/backend/CrystalBalanceSO.h"
#include "client/reward/backend/Providers.h"
#include "platform/engine/core/Log.h"

namespace zovu::client::reward::windows {

using namespace engine;

namespace {

/// The balance that a withdrawal's answer carries, whatever else it says; none when it has none.
std::optional<float> BalanceOf(const QString& body) {
    // Text that is not JSON gives an empty document, which the next line turns away.
    const QJsonDocument document = QJsonDocument::fromJson(body.toUtf8());
    if (!document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    for (auto field = object.begin(); field != object.end(); ++field) {
        if (field.key().compare("CurrentCrystalBalance", Qt::CaseInsensitive) == 0 && field.value().isDouble()) {
            const double value = field.value().toDouble();
            // A negative or endless number is passed over as if the field were absent, so it does
            // not reach the shared balance.
            if (std::isfinite(value) && value >= 0) return static_cast<float>(value);
        }
    }
    return std::nullopt;
}

/// An error answer's map, when its text is a withdrawal answer that holds one.
std::optional<std::map<QString, std::vector<QString>>> ErrorMapOf(const QString& text) {
    const auto answer = TryFromJson<WithdrawalRequestResponse>(text);
    // An answer that can be read but lists no errors counts as none, so the callers fall back to
    // their general error.
    if (!answer || answer->Errors.empty()) return std::nullopt;
    return answer->Errors;
}

/// Whether a withdrawal may have gone through without the server saying so: no answer at all, a server's or gateway's
/// failure that holds no refusal of its own, or a success whose body cannot be read. A refusal (a client error, or a
/// readable answer) is the server's word that nothing was taken.
bool MayHaveGoneThrough(const RequestResult& result, bool readable) {
    if (result.Succeeded()) return !readable;
    if (!result.Error) return true;
    const ErrorType code = result.Error->Code;
    // A server failure whose text holds an error map is a refusal; the same failure with a
    // gateway's page is not. Error codes other than these two count as refusals.
    return (code == ErrorType::Unknown || code == ErrorType::InternalServerError) && !ErrorMapOf(result.Message());
}

}  // namespace

void WithdrawalWindowController::OnCreate() {
    WindowController::OnCreate();
    // Each source is filled in only when it is still unset, so one that was assigned beforehand
    // stays.
    if (!methodsConfig) methodsConfig = &WithdrawalMethodsConfig::Instance();
    if (!currencyConfig) currencyConfig = &CurrencyConfig::Instance();
    if (!crystalBalanceSO) {
        if (const auto* services = App().Find<AdsRewardServices>()) crystalBalanceSO = &services->Balance();
    }
    if (!view()) return Log::Error("[WithdrawalWindowController] View is missing!");
    WithdrawalWindowView* v = view();
    connect(v, &BaseWindowView::OnWindowClosed, this, &WithdrawalWindowController::HandleWindowClosed);
    connect(v, &WithdrawalWindowView::OnTabChanged, this, &WithdrawalWindowController::HandleTabChanged);
    connect(v, &WithdrawalWindowView::OnMethodSelected, this, &WithdrawalWindowController::HandleMethodSelected);
    connect(v, &WithdrawalWindowView::OnDetailsBackClicked, this,
            &WithdrawalWindowController::HandleDetailsBackClicked);
    connect(v, &WithdrawalWindowView::OnCrystalsAmountChanged, this,
            &WithdrawalWindowController::HandleCrystalsAmountChanged);
    connect(v, &WithdrawalWindowView::OnFieldChanged, this, &WithdrawalWindowController::HandleFieldChanged);
    connect(v, &WithdrawalWindowView::OnFieldValidated, this, &WithdrawalWindowController::HandleFieldValidated);
    connect(v, &WithdrawalWindowView::OnSubmitClicked, this, &WithdrawalWindowController::HandleSubmitClicked);
    connect(v, &WithdrawalWindowView::OnRetryClicked, this, &WithdrawalWindowController::HandleRetryClicked);
    connect(v, &WithdrawalWindowView::OnCurrencySelected, this, &WithdrawalWindowController::HandleCurrencySelected);
    // Comes after the connections, so that a signal raised while the view sets itself up finds its
    // handler.
    v->Initialize(methodsConfig, currencyConfig);
}

// Returns to the state before any answer. The opening, call and panel numbers are left out on
// purpose: started again from zero, they could match the ticket of an old call. The rates by
// currency and the method codes stay as well, until an answer replaces them.
void WithdrawalWindowController::ResetState() {
    userBalance_.reset();
    crystalRate_ = 0;
    ForgetMethod();
    transactionHistory_.clear();
    isRequestingBalance_ = isRequestingMethodDetails_ = isRequestingWithdrawal_ = isRequestingHistory_ = false;
    isHistoryLoaded_ = false;
    isCheckingOutcome_ = false;
    balanceAtSubmit_.reset();
    lastFailed_ = Call::None;
}

// Drops the method with all that was typed for it. The new panel number makes an answer to a
// withdrawal sent from the old panel count as foreign, and lifts the lock that spentPanel_ puts on
// that panel.
void WithdrawalWindowController::ForgetMethod() {
    ++detailsPanel_;
    selectedMethod_.reset();
    methodDetails_.reset();
    selectedCurrency_.reset();
    pageUrl_.clear();
    fieldValues_.clear();
    invalidFields_.clear();
    crystalsAmount_ = 0;
    isAllFieldsValid_ = false;
}

void WithdrawalWindowController::PrepareOpening() {
    ++opening_;
    ResetState();
    view()->ShowLoading();
    // Raised before the tab is switched. HandleTabChanged finds no balance then and would ask for
    // one itself; with the flag up it only shows the loading state, and RequestMethods sends the
    // one call.
    isRequestingBalance_ = true;
    view()->SwitchTab(Tab::Request);
    RequestMethods();
}

void WithdrawalWindowController::HandleWindowClosed() {
    // Answers still on their way now belong to an earlier opening.
    ++opening_;
    ResetState();
}

// Reads the shared object, so a balance handed over from elsewhere counts too. userBalance_ is
// this window's own: it tells whether this opening has had an answer, and is the measure for a
// withdrawal in doubt.
std::optional<float> WithdrawalWindowController::ShownBalance() const {
    return crystalBalanceSO ? crystalBalanceSO->CurrentBalance() : std::nullopt;
}

void WithdrawalWindowController::HandOverBalance(float balance) const {
    if (!crystalBalanceSO) return Log::Error("[WithdrawalWindowController] CrystalBalanceSO is not assigned!");
    crystalBalanceSO->SetCurrentBalance(balance);
}

// Calls.

void WithdrawalWindowController::RequestMethods() {
    WithdrawalProvider* provider = WithdrawalProvider::Instance();
    if (!provider) return ShowLoadError(Call::Methods, Tab::Request);
    isRequestingBalance_ = true;
    // RequestBalance uses the same counter, so the newer of the two calls makes the older one
    // stale, whichever kind they are.
    const Ticket ticket{opening_, ++balanceCall_};
    // The answer may come after the controller is destroyed; the pointer is null then.
    const QPointer<WithdrawalWindowController> self = this;
    provider->RequestAvailableMethods([self, ticket](const RequestResult& result) {
        if (!self) return;
        // A stale answer is passed on as Call::None instead of being dropped, because its balance
        // is still worth handing over.
        self->OnBalanceAnswer(self->IsCurrent(ticket, self->balanceCall_) ? Call::Methods : Call::None, result);
    });
}

void WithdrawalWindowController::RequestBalance() {
    UserProvider* provider = UserProvider::Instance();
    if (!provider) return ShowLoadError(Call::Balance, Tab::Request);
    isRequestingBalance_ = true;
    const Ticket ticket{opening_, ++balanceCall_};
    const QPointer<WithdrawalWindowController> self = this;
    provider->RequestUserBalance([self, ticket](const RequestResult& result) {
        if (!self) return;
        self->OnBalanceAnswer(self->IsCurrent(ticket, self->balanceCall_) ? Call::Balance : Call::None, result);
    });
}

void WithdrawalWindowController::RequestDetails() {
    WithdrawalProvider* provider = WithdrawalProvider::Instance();
    if (!provider || !selectedMethod_) return;
    isRequestingMethodDetails_ = true;
    const Ticket ticket{opening_, ++detailsCall_};
    // A copy, since the selection may change before the answer comes.
    const QString methodId = selectedMethod_->id;
    const QPointer<WithdrawalWindowController> self = this;
    provider->RequestWithdrawalMethodDetails(methodId, [self, ticket, methodId](const RequestResult& result) {
        // Details carry no balance: an answer for another opening, call or method has nothing to give.
        if (!self || !self->IsCurrent(ticket, self->detailsCall_) || !self->selectedMethod_ ||
            self->selectedMethod_->id != methodId)
            return;
        self->OnMethodDetailsReceived(methodId, result);
    });
}

void WithdrawalWindowController::RequestHistory() {
    WithdrawalProvider* provider = WithdrawalProvider::Instance();
    if (!provider) return ShowLoadError(Call::History, Tab::History);
    isRequestingHistory_ = true;
    const Ticket ticket{opening_, ++historyCall_};
    const QPointer<WithdrawalWindowController> self = this;
    provider->RequestUserTransactions([self, ticket](const RequestResult& result) {
        // A history answer carries nothing that a later opening or call could use, so a stale one
        // is dropped whole. The flag is left to the newer call.
        if (!self || !self->IsCurrent(ticket, self->historyCall_)) return;
        self->OnTransactionHistoryReceived(result);
    });
}

void WithdrawalWindowController::ShowLoadError(Call failed, Tab tab) {
    // The failure is remembered even when its tab is not on screen: HandleRetryClicked and
    // HandleTabChanged choose the next call by it.
    lastFailed_ = failed;
    if (view() && view()->CurrentTab() == tab) view()->ShowError("load failed");
}

// Answers.

void WithdrawalWindowController::OnBalanceAnswer(Call call, const RequestResult& result) {
    const bool current = call != Call::None;
    // A stale answer leaves the flag up, since it speaks for the newer call.
    if (current) isRequestingBalance_ = false;
    if (!result.Succeeded()) {
        if (current) ShowLoadError(call, Tab::Request);
        return;
    }
    QString error;
    float balance = 0;
    std::vector<CurrencyRate> rates;
    std::optional<std::vector<QString>> codes;
    // A stale answer still tells the balance; which kind it was matters only for what it lists.
    const bool listsMethods = result.Response.contains("methods", Qt::CaseInsensitive) || call == Call::Methods;
    if (listsMethods) {
        if (const auto answer = TryFromJson<AvailableMethodsResponse>(result.Response, &error)) {
            balance = answer->currentCrystalBalance;
            rates = answer->rates;
            codes.emplace();
            for (const MethodInfo& method : answer->methods) codes->push_back(method.code);
        }
    } else if (const auto answer = TryFromJson<BalanceResponse>(result.Response, &error)) {
        balance = answer->crystals;
        rates = answer->rates;
    }
    if (!error.isEmpty() || !std::isfinite(balance)) {
        Log::Error("[WithdrawalWindowController] Failed to parse {} response: {}",
                   listsMethods ? "available methods" : "balance", error.toStdString());
        if (current) ShowLoadError(call, Tab::Request);
        return;
    }
    // Stands before the test for staleness: the balance goes to the shared object in either case,
    // while all that follows touches only the current opening.
    HandOverBalance(balance);
    if (!current) return;

    userBalance_ = balance;
    // The rates are replaced as a whole, so a currency that is no longer listed loses its rate. An
    // answer without any keeps the earlier ones.
    if (!rates.empty()) {
        currencyRates_.clear();
        for (const CurrencyRate& rate : rates) currencyRates_[rate.currencyCode] = rate.rate;
        // The first rate listed stands in for a currency that has none of its own, see
        // GetCurrentCurrencyRate.
        crystalRate_ = rates.front().rate;
        currencyRatesTimestamp_ = QDateTime::currentDateTime();
    } else {
        Log::Warning("[WithdrawalWindowController] No currency rates received");
    }
    // Unset for a plain balance answer, which leaves the known methods alone. A method answer with
    // an empty list does empty them.
    if (codes) availableMethodCodes_ = *codes;
    // Only a success of the same kind clears the failure. A balance that arrives does not hide
    // that the method list is still owed.
    if (lastFailed_ == call) lastFailed_ = Call::None;
    // The flag is lowered before SettleOutcome runs, because RefreshSubmit there asks MaySubmit,
    // which refuses while the flag is up.
    if (std::exchange(isCheckingOutcome_, false)) return SettleOutcome(balance);
    // On the history tab nothing is drawn now; HandleTabChanged draws it when the player comes
    // back.
    if (view() && view()->CurrentTab() == Tab::Request) RedrawRequestTab();
}

void WithdrawalWindowController::SettleOutcome(float balance) {
    if (!view() || view()->CurrentTab() != Tab::Request) return;
    // On another panel or the method list there is no typed text to keep, so the tab is simply
    // drawn anew.
    if (!view()->IsDetailsShown() || submittedPanel_ != detailsPanel_ || !selectedMethod_ || !methodDetails_)
        return RedrawRequestTab();
    // The panel that sent it is still on screen: what the player typed stays. Only a withdrawal lowers the balance,
    // so a balance that has not fallen says that this one did not go through, and it may be sent again.
    constexpr float kRounding = 0.005f;
    // With 100 at the time of sending, 60 means that it went through, while 99.998 is within the
    // rounding and counts as unchanged.
    if (balanceAtSubmit_ && balance < *balanceAtSubmit_ - kRounding) {
        Log::Warning("[WithdrawalWindowController] The balance fell: the withdrawal without an answer went through");
        // Locks this panel: MaySubmit and HandleSubmitClicked refuse while the two numbers are
        // equal. The next panel gets a new number and is free.
        spentPanel_ = detailsPanel_;
        // Makes the next visit to the history ask the server again, instead of showing the list
        // from before this withdrawal.
        isHistoryLoaded_ = false;
    }
    view()->ShowDetailsBalance(ShownBalance());
    RefreshSubmit();
}

// Picks the first state that fits: details that are here, details on their way, or else the method
// list.
void WithdrawalWindowController::RedrawRequestTab() {
    if (!view()) return;
    if (selectedMethod_ && methodDetails_) return DrawDetails();
    if (selectedMethod_ && isRequestingMethodDetails_) return view()->ShowLoading();
    // Also clears a selected method whose details neither came nor are being waited for.
    ForgetMethod();
    view()->ShowMethodSelectionPanel(ShownBalance());
    if (!methodsConfig) return view()->ShowError("no methods catalogue");
    std::vector<WithdrawalMethod> shown;
    for (const WithdrawalMethod& method : methodsConfig->withdrawalMethods) {
        // A method needs both the catalogue's consent and the server's. The rows keep the
        // catalogue's order, not the server's.
        if (method.enabled && std::ranges::find(availableMethodCodes_, method.id) != availableMethodCodes_.end())
            shown.push_back(method);
    }
    view()->InitializeMethodItems(shown);
}

// Needs a selected method and its details. RedrawRequestTab tests both; OnMethodDetailsReceived
// has just stored the details, and its caller has checked the method.
void WithdrawalWindowController::DrawDetails() {
    // A fresh panel: what was typed before is gone from the screen, so it is gone from the request too.
    ++detailsPanel_;
    fieldValues_.clear();
    invalidFields_.clear();
    crystalsAmount_ = 0;
    isAllFieldsValid_ = false;
    selectedCurrency_.reset();
    if (!selectedMethod_->supportedCurrencies.empty())
        selectedCurrency_ = selectedMethod_->supportedCurrencies.front();
    else
        Log::Warning("[WithdrawalWindowController] No currency selected for method details");
    // While the panel is being filled, HandleCurrencySelected ignores what the view reports, so a
    // selection made by the drawing itself is not taken for the player's.
    isSettingInitialCurrency_ = true;
    UpdateCurrencyRateParams();
    view()->ShowDetailsPanel(*selectedMethod_, ShownBalance(), *methodDetails_, GetCurrentCurrencyRate());
    view()->SetPageUrl(pageUrl_);
    isSettingInitialCurrency_ = false;
    // The amount is zero by now, so this puts the sums of the fresh panel at zero.
    UpdateDetailsCalculations();
    RefreshSubmit();
}

void WithdrawalWindowController::OnMethodDetailsReceived(const QString& methodId, const RequestResult& result) {
    isRequestingMethodDetails_ = false;
    // The details may arrive while the history is open. They are stored without drawing, and
    // RedrawRequestTab uses them on return.
    const bool drawn = view() && view()->CurrentTab() == Tab::Request;
    const auto fail = [&](const QString& code) {
        // With no failure noted, a retry on this tab asks for the balance or the methods, rather
        // than for the details of a method that was refused.
        lastFailed_ = Call::None;
        // The method is forgotten, so that coming back to the tab shows the list.
        if (drawn) view()->ShowMethodError(code);
        ForgetMethod();
    };
    if (!result.Succeeded()) {
        // Only an answer's own map is shown; its first code says why the method cannot be used.
        const auto errors = ErrorMapOf(result.Message());
        if (errors) {
            // The map is sorted by key, so the code shown is the first one of the lowest key that
            // has any.
            for (const auto& [key, codes] : *errors) {
                if (!codes.empty()) return fail(codes.front());
            }
        }
        return fail("method_unavailable");
    }
    const QJsonDocument document = QJsonDocument::fromJson(result.Response.toUtf8());
    const QJsonObject object = document.object();
    if (!document.isObject()) {
        Log::Error("[WithdrawalWindowController] Failed to parse method details: not an object");
        return fail("method_unavailable");
    }
    // Tested before the other values, so that a bare {"available": false} is a plain refusal and
    // not logged as an unreadable answer.
    if (object.contains("available") && !object.value("available").toBool()) return fail("method_unavailable");
    WithdrawalMethodDetails details;
    for (const char* key : {"available", "feePercentage", "minCrystalAmount", "maxCrystalAmount"}) {
        const QJsonValue value = object.value(key);
        const bool readable = key == std::string_view("available") ? value.isBool() : value.isDouble();
        if (!readable || (value.isDouble() && !std::isfinite(value.toDouble()))) {
            Log::Error("[WithdrawalWindowController] Failed to parse method details: {} is missing", key);
            return fail("method_unavailable");
        }
    }
    details.available = true;
    details.feePercentage = static_cast<float>(object.value("feePercentage").toDouble());
    details.minCrystalAmount = static_cast<float>(object.value("minCrystalAmount").toDouble());
    details.maxCrystalAmount = static_cast<float>(object.value("maxCrystalAmount").toDouble());
    methodDetails_ = details;
    // Optional, unlike the values above: a missing address becomes an empty text.
    pageUrl_ = object.value("pageUrl").toString();
    Q_UNUSED(methodId);
    if (drawn) DrawDetails();
}

void WithdrawalWindowController::OnTransactionHistoryReceived(const RequestResult& result) {
    isRequestingHistory_ = false;
    if (!result.Succeeded()) return ShowLoadError(Call::History, Tab::History);
    QString error;
    const auto answer = TryFromJson<TransactionHistoryResponse>(result.Response, &error);
    if (!answer) {
        Log::Error("[WithdrawalWindowController] Failed to parse transaction history: {}", error.toStdString());
        return ShowLoadError(Call::History, Tab::History);
    }
    if (lastFailed_ == Call::History) lastFailed_ = Call::None;
    transactionHistory_ = answer->transactions;
    // A total that is not a finite number is shown as 0; the rows are kept all the same.
    cachedTotalWithdrawnCrystals_ = std::isfinite(answer->totalWithdrawnCrystals) ? answer->totalWithdrawnCrystals : 0;
    // Stands until the state is reset or a withdrawal went through or may have. Until then
    // HandleTabChanged shows the stored list without a call.
    isHistoryLoaded_ = true;
    if (view() && view()->CurrentTab() == Tab::History)
        view()->ShowHistoryPanel(transactionHistory_, cachedTotalWithdrawnCrystals_);
}

// The player.

void WithdrawalWindowController::HandleTabChanged(Tab tab) {
    if (!view()) return;
    if (tab == Tab::History) {
        if (isHistoryLoaded_) return view()->ShowHistoryPanel(transactionHistory_, cachedTotalWithdrawnCrystals_);
        view()->ShowLoading();
        return RequestHistory();
    }
    // Without a balance, or while a lost withdrawal is still being checked, the tab waits for the server's word. A
    // method list that failed is asked for again: the balance alone would leave it empty.
    if (!userBalance_ || isCheckingOutcome_) {
        view()->ShowLoading();
        // The call already on its way draws the tab when it is answered. If it failed, the line
        // below asks again, which also gives a withdrawal in doubt another chance to be settled.
        if (isRequestingBalance_) return;
        return lastFailed_ == Call::Methods ? RequestMethods() : RequestBalance();
    }
    RedrawRequestTab();
}

void WithdrawalWindowController::HandleMethodSelected(const WithdrawalMethod& method) {
    // Comes first, since it clears the selection that the next lines set. RequestDetails reads the
    // method from selectedMethod_, so that has to be stored before the call.
    ForgetMethod();
    selectedMethod_ = method;
    if (!method.supportedCurrencies.empty()) selectedCurrency_ = method.supportedCurrencies.front();
    if (view()) view()->ShowLoading();
    RequestDetails();
}

void WithdrawalWindowController::HandleDetailsBackClicked() {
    ForgetMethod();
    ++detailsCall_;  // a details answer still on its way is for a method no longer shown
    // Lowered by hand: the outdated answer is dropped before it reaches OnMethodDetailsReceived,
    // which would otherwise do it.
    isRequestingMethodDetails_ = false;
    if (view()) view()->ShowMethodSelectionPanel(ShownBalance());
}

void WithdrawalWindowController::HandleCurrencySelected(const MethodCurrency& currency) {
    if (isSettingInitialCurrency_) return;
    selectedCurrency_ = currency;
    UpdateCurrencyRateParams();
    UpdateDetailsCalculations();
}

// Starts from zero and stores an amount only when every test is passed, so a wrong entry also
// keeps the button off. The first test that fails picks the error: with a balance of 50 and a
// minimum of 100, an entry of 60 tells of the balance, not of the range. The balance, minimum and
// maximum themselves are accepted.
void WithdrawalWindowController::HandleCrystalsAmountChanged(const QString& text) {
    crystalsAmount_ = 0;
    WithdrawalWindowView* v = view();
    if (!v) return;
    const std::optional<float> balance = ShownBalance();
    const std::optional<double> value = text.trimmed().isEmpty() ? std::nullopt : ParseDecimal(text);
    if (text.trimmed().isEmpty()) {
        v->ShowCrystalsAmountError(v->EmptyAmountError);
    } else if (!value) {
        v->ShowCrystalsAmountError(v->InvalidAmountError);
    } else if (*value <= 0) {
        v->ShowCrystalsAmountError(v->AmountLessZeroError);
    } else if (!balance || *value > *balance) {
        // An unknown balance is treated like one that is too small.
        v->ShowCrystalsAmountError(v->InsufficientBalanceError);
    } else if (methodDetails_ &&
               (*value < methodDetails_->minCrystalAmount || *value > methodDetails_->maxCrystalAmount)) {
        v->ShowCrystalsAmountRangeError(methodDetails_->minCrystalAmount, methodDetails_->maxCrystalAmount);
    } else {
        v->HideCrystalsAmountError();
        crystalsAmount_ = static_cast<float>(*value);
    }
    // Runs for a refused entry as well, so that the sums fall back to zero instead of showing the
    // last good amount.
    UpdateCurrencyRateParams();
    UpdateDetailsCalculations();
}

void WithdrawalWindowController::HandleFieldValidated(const QString& key, bool valid) {
    if (valid) {
        invalidFields_.erase(key);
    } else {
        invalidFields_.insert(key);
    }
    CheckAllFieldsValid();
}

bool WithdrawalWindowController::CheckAllFieldsValid() {
    // A row that shows an error holds the request back, since the server would refuse it for the same reason.
    bool valid = invalidFields_.empty();
    // The fields come from the catalogue's entry, found by id. If it has none, the errors shown
    // alone decide.
    const WithdrawalMethod* method =
        selectedMethod_ && methodsConfig ? methodsConfig->GetMethodById(selectedMethod_->id) : nullptr;
    if (method && valid) {
        for (const WithdrawalField& field : method->fields) {
            const auto value = fieldValues_.find(field.key);
            // A required row that was not edited has given no verdict, so invalidFields_ does not
            // know of it; its missing value is caught here.
            if (field.required && (value == fieldValues_.end() || value->second.isEmpty())) {
                valid = false;
                break;
            }
        }
    }
    isAllFieldsValid_ = valid;
    RefreshSubmit();
    return valid;
}

// Decides whether the button is on. It is not watched by anything, so code that changes one of
// these values has to call RefreshSubmit afterwards.
bool WithdrawalWindowController::MaySubmit() const {
    return !isRequestingWithdrawal_ && !isCheckingOutcome_ && spentPanel_ != detailsPanel_ && crystalsAmount_ > 0 &&
           isAllFieldsValid_ && selectedCurrency_ && selectedMethod_ && methodDetails_;
}

void WithdrawalWindowController::RefreshSubmit() {
    if (!view()) return;
    view()->SetIsSubmitLoadingShown(isRequestingWithdrawal_);
    view()->SetSubmitButtonEnabled(MaySubmit());
}

void WithdrawalWindowController::HandleSubmitClicked() {
    // One withdrawal at a time, and none while a failed one may have gone through.
    if (isRequestingWithdrawal_ || isCheckingOutcome_ || spentPanel_ == detailsPanel_ || !view()) return;
    // Worked out afresh, since the stored flag dates from the last verdict of a row.
    const bool valid = CheckAllFieldsValid();
    if (!valid || crystalsAmount_ <= 0 || !selectedCurrency_ || !selectedMethod_) {
        if (crystalsAmount_ <= 0) view()->ShowCrystalsAmountError(view()->EmptyAmountError);
        return;
    }
    WithdrawalProvider* provider = WithdrawalProvider::Instance();
    // Returns before any flag is raised, so the panel is not left locked by a request that was not
    // sent.
    if (!provider) return view()->ShowServerError("unknown_error");
    const CurrencySO* data = selectedCurrency_->Data(currencyConfig);
    // The same choice as in GetCurrentCurrencyRate, so the rate on screen is looked up under the
    // currency that is sent. Change both together.
    const QString output = data && !data->code.isEmpty() ? data->code : selectedCurrency_->id;
    isRequestingWithdrawal_ = true;
    // This balance and the panel number are what SettleOutcome compares with if no clear answer
    // comes, so they are kept before the call goes out.
    balanceAtSubmit_ = userBalance_;
    submittedPanel_ = detailsPanel_;
    view()->HideServerError();
    view()->ShowSubmitLoading(true);
    RefreshSubmit();
    // The answer compares these copies with the members, which may have moved on by then.
    const int opening = opening_;
    const int panel = detailsPanel_;
    const QPointer<WithdrawalWindowController> self = this;
    Log::Info("[WithdrawalWindowController] Requesting a withdrawal by {}", selectedMethod_->id.toStdString());
    provider->RequestWithdrawal(selectedMethod_->id, crystalsAmount_, fieldValues_, output,
                                [self, opening, panel](const RequestResult& result) {
                                    if (!self) return;
                                    const bool sameOpening = opening == self->opening_;
                                    self->OnWithdrawalRequestReceived(result, sameOpening,
                                                                      sameOpening && panel == self->detailsPanel_);
                                });
}

void WithdrawalWindowController::OnWithdrawalRequestReceived(const RequestResult& result, bool sameOpening,
                                                             bool samePanel) {
    // Whatever the opening, the balance it carries is the server's, and the history may have changed.
    const std::optional<float> balance = BalanceOf(result.Succeeded() ? result.Response : result.Message());
    if (balance) HandOverBalance(*balance);
    const std::optional<WithdrawalRequestResponse> answer =
        result.Succeeded() ? TryFromJson<WithdrawalRequestResponse>(result.Response) : std::nullopt;
    const bool succeeded = answer && answer->Success;
    // A readable answer that says no is a refusal and not uncertain; a success with a body that
    // cannot be read is uncertain.
    const bool uncertain = !succeeded && MayHaveGoneThrough(result, answer.has_value());
    // Done before the opening is tested, so that a late answer also makes a history loaded since
    // then be asked for again.
    if (succeeded || uncertain) isHistoryLoaded_ = false;
    // From here on the flags belong to the current opening. A late answer must not lower them, as
    // another withdrawal may be waiting.
    if (!sameOpening || !view()) return;

    isRequestingWithdrawal_ = false;
    view()->ShowSubmitLoading(false);
    if (succeeded) {
        if (balance) userBalance_ = balance;
        // Forgotten before the switch, so that coming back to the request tab shows the method
        // list and not the panel that was just used. The history is no longer marked as loaded, so
        // its tab asks for it.
        ForgetMethod();
        view()->SwitchTab(Tab::History);
        return;
    }
    if (uncertain) {
        // It may have gone through: the balance and the history tell, before another can be sent.
        Log::Warning("[WithdrawalWindowController] No clear answer to the withdrawal; asking for the balance");
        if (samePanel) view()->ShowServerError("unknown_error");
        // Raised before the call, as OnBalanceAnswer looks at it to settle the matter. It stays up
        // if that call fails, so sending remains locked until a balance arrives.
        isCheckingOutcome_ = true;
        RefreshSubmit();
        // Takes a new call number, so a balance answer already on its way, perhaps from before the
        // withdrawal, cannot settle the outcome.
        RequestBalance();
        return;
    }
    // A refusal speaks of the method, amount and fields that were sent: on another panel, or on the method list or
    // the history, it would speak of something else.
    if (!samePanel || view()->CurrentTab() != Tab::Request || !view()->IsDetailsShown()) {
        Log::Info("[WithdrawalWindowController] A withdrawal was refused after its panel was left");
    } else if (answer) {
        // The map may be empty; ParseAndShowErrors then shows the general error.
        ParseAndShowErrors(answer->Errors);
    } else if (const auto errors = result.Succeeded() ? std::nullopt : ErrorMapOf(result.Message())) {
        ParseAndShowErrors(*errors);
    } else {
        view()->ShowServerError("unknown_error");
    }
    // The request is over and the panel is not spent, so the button comes back for a corrected
    // attempt.
    RefreshSubmit();
}

void WithdrawalWindowController::ParseAndShowErrors(const std::map<QString, std::vector<QString>>& errors) {
    if (errors.empty()) return view()->ShowServerError("unknown_error");
    for (const auto& [key, codes] : errors) {
        // A key without codes has nothing to show. Of several codes only the first is used.
        if (codes.empty()) continue;
        const QString& code = codes.front();
        if (key == "methodId") {
            view()->ShowMethodError(code);
        } else if (key == "amount") {
            view()->ShowServerError(code);
            // With a minimum of 100 and a maximum of 1000, "amount_too_low" shows the server's
            // error and also that range at the amount.
            if (methodDetails_ && (code == "amount_too_low" || code == "amount_too_high"))
                view()->ShowCrystalsAmountRangeError(methodDetails_->minCrystalAmount,
                                                     methodDetails_->maxCrystalAmount);
        } else {
            // Any other key is taken for the key of an account field.
            view()->ShowFieldError(key, code);
        }
    }
}

void WithdrawalWindowController::HandleRetryClicked() {
    if (!view()) return;
    view()->ShowLoading();
    switch (lastFailed_) {
        case Call::Methods: return RequestMethods();
        case Call::Details: return RequestDetails();
        case Call::History: return RequestHistory();
        case Call::Balance:
        case Call::None: break;
    }
    // No particular call is owed here, so the open tab decides.
    if (view()->CurrentTab() == Tab::History) return RequestHistory();
    // Without method codes a balance alone would draw an empty list, so the methods are asked for;
    // that answer brings the balance too.
    if (availableMethodCodes_.empty()) return RequestMethods();
    RequestBalance();
}

// Money.

float WithdrawalWindowController::GetCurrentCurrencyRate() const {
    // A currency without data is looked up under the code that would be sent for it.
    QString code = "USD";
    if (selectedCurrency_) {
        const CurrencySO* data = selectedCurrency_->Data(currencyConfig);
        code = data && !data->code.isEmpty() ? data->code : selectedCurrency_->id;
    }
    const auto found = currencyRates_.find(code);
    // With USD at 0.01 listed first and EUR at 0.009, EUR gives 0.009, and a currency that is not
    // listed gives 0.01.
    return found != currencyRates_.end() ? found->second : crystalRate_;
}

// Looks in three places: the currency's own data, then the catalogue under its name taken as a
// code, then the name itself. IsSymbolBefore follows the same order, so that symbol and position
// come from the same entry.
QString WithdrawalWindowController::GetCurrencySymbol(const std::optional<MethodCurrency>& currency) const {
    if (!currency) return "$";
    if (const CurrencySO* data = currency->Data(currencyConfig)) return data->symbol;
    if (currencyConfig) {
        if (const CurrencySO* listed = currencyConfig->GetCurrencyByCode(currency->name)) return listed->symbol;
    }
    return currency->name;
}

bool WithdrawalWindowController::IsSymbolBefore(const std::optional<MethodCurrency>& currency) const {
    if (!currency) return true;
    if (const CurrencySO* data = currency->Data(currencyConfig)) return data->symbolBefore;
    if (currencyConfig) {
        if (const CurrencySO* listed = currencyConfig->GetCurrencyByCode(currency->name)) return listed->symbolBefore;
    }
    // The last resort for a currency that the catalogue does not know, with the same three codes
    // as in the history rows.
    return currency->name == "USD" || currency->name == "EUR" || currency->name == "GBP";
}

void WithdrawalWindowController::UpdateCurrencyRateParams() {
    if (!view()) return;
    if (!selectedCurrency_) {
        Log::Warning("[WithdrawalWindowController] UpdateCurrencyRateParams called with null selectedCurrency");
        if (selectedMethod_ && !selectedMethod_->supportedCurrencies.empty()) {
            // Fills in the method's default currency, so the calls below can rely on a selection.
            selectedCurrency_ = selectedMethod_->supportedCurrencies.front();
        } else {
            Log::Warning("[WithdrawalWindowController] No currency available, using default USD");
            const auto usd = currencyRates_.find("USD");
            return view()->UpdateCurrencyRateParams(usd != currencyRates_.end() ? usd->second : crystalRate_, "$",
                                                    "USD", true);
        }
    }
    const CurrencySO* data = selectedCurrency_->Data(currencyConfig);
    // This code is for display and falls back to the label, whereas the request falls back to the
    // id.
    const QString code = data ? data->code : selectedCurrency_->name;
    view()->UpdateCurrencyRateParams(GetCurrentCurrencyRate(), GetCurrencySymbol(selectedCurrency_), code,
                                     IsSymbolBefore(selectedCurrency_));
}

void WithdrawalWindowController::UpdateDetailsCalculations() {
    if (!methodDetails_ || !view()) return;
    const float rate = GetCurrentCurrencyRate();
    const QString symbol = GetCurrencySymbol(selectedCurrency_);
    const float money = crystalsAmount_ * rate;
    // The fee is in percent and is taken from the money, not from the crystals: 1000 crystals at
    // 0.01 make 10, a fee of 5 takes 0.5, and 9.5 is paid out.
    const float fee = money * (methodDetails_->feePercentage / 100.0f);
    const float total = money - fee;
    QString text;
    // A currency with data formats the total by its own rules; otherwise it gets two decimals and
    // the symbol on the side that IsSymbolBefore names.
    if (const CurrencySO* data = selectedCurrency_ ? selectedCurrency_->Data(currencyConfig) : nullptr) {
        text = data->FormatAmount(total);
    } else {
        const QString number = FormatFixed(total, 2);
        text = IsSymbolBefore(selectedCurrency_) ? symbol + number : number + symbol;
    }
    view()->UpdateCalculations(crystalsAmount_, money, rate, methodDetails_->feePercentage, total, symbol, text);
    // The amount may have changed on the way here, and the button depends on it.
    RefreshSubmit();
}

}  // namespace zovu::client::reward::windows

#include "moc_WithdrawalWindowController.cpp"
