/*
 * Draws the withdrawal screen and turns taps and typing into signals, leaving requests and
 * decisions to whoever listens. The configs must be handed over first, because field rows,
 * currencies and history rows are looked up in them. After that, each screen state is one call
 * that switches the panels through a shared set of optional flags. Opening a method's details also
 * stores its limits, field rows and currencies, and later error texts and currency taps are
 * resolved against these. The amount error flag is shared too: while it is up, the worth and total
 * lines show a dash, so it has to be set before they are refreshed.
 */
#include "client/reward/windows/withdrawal/WithdrawalWindowView.h"

#include <QUrl>
#include <cmath>

#include "platform/engine/core/Log.h"
#include "platform/services/SystemShell.h"

namespace zovu::client::reward::windows {

using namespace engine;

WithdrawalWindowView::WithdrawalWindowView() {
    // SwitchTab casts its tab type straight to an index into this list, so the order here must
    // match the enum: Request first, then History.
    Tabs().Assign({{Term("Withdrawal.RequestTab")}, {Term("Withdrawal.HistoryTab")}});
    // As large as two rows of them allow, so that a few methods fill the well rather than huddle in its middle.
    gridResizer_.maxCellSize = 205;
    gridResizer_.spacing = 14;
    gridResizer_.padding = 8;
}

void WithdrawalWindowView::Wake() {
    BaseWindowView::Wake();
    // Several codes may share one text. Both range codes lead to AmountRangeError, which
    // ShowServerError treats specially by filling in the limits, while amount_too_low_after_fee
    // gets the plain invalid amount text.
    serverErrorMapping_ = {
        {"method_id_required", MethodIdRequiredError},  {"method_not_found", MethodNotFoundError},
        {"method_unavailable", MethodUnavailableError}, {"amount_invalid", InvalidAmountError},
        {"amount_too_low", AmountRangeError},           {"amount_too_low_after_fee", InvalidAmountError},
        {"amount_too_high", AmountRangeError},          {"insufficient_balance", InsufficientBalanceError},
        {"required_field", RequiredFieldError},         {"invalid_format", InvalidFormatError},
    };
    // The group reports only a button id, so it is turned back into the full currency by searching
    // the list the buttons were built from. An id that is not in the list raises nothing.
    connect(&currencyButtonGroup_, &ButtonGroup::OnButtonSelected, this, [this](const QString& id) {
        for (const MethodCurrency& currency : supportedCurrencies_) {
            if (currency.id == id) return emit OnCurrencySelected(currency);
        }
    });
    // Tabs is left unset here, so the tab bar keeps its state.
    SetPanels({.Loading = false,
               .Error = false,
               .MethodList = false,
               .Details = false,
               .History = false,
               .MethodError = false});
    SetIsSubmitLoadingShown(false);
    SetIsCurrencySelectionShown(false);
    // Set directly rather than through SwitchTab, so waking raises no OnTabChanged.
    currentTab_ = WithdrawalTabType::Request;
    SetTabIndex(0);
}

void WithdrawalWindowView::OnUpdate() {
    BaseWindowView::OnUpdate();
    // Recomputed on each update while the list is up, so a resized container or a changed number
    // of methods needs no call of its own.
    if (IsMethodListShown()) gridResizer_.Update(Methods().Count(), gridResizer_.ContainerSize());
}

// Takes both configs or neither: on a null one it logs and keeps the pointers it had. Only the
// pointers are stored, so the configs must outlive the view's use of them.
void WithdrawalWindowView::Initialize(const WithdrawalMethodsConfig* methodsConfig,
                                      const CurrencyConfig* currencyConfig) {
    if (!methodsConfig) return Log::Error("Cannot initialize WithdrawalWindowView with null methods config!");
    if (!currencyConfig) return Log::Error("Cannot initialize WithdrawalWindowView with null currency config!");
    methodsConfig_ = methodsConfig;
    currencyConfig_ = currencyConfig;
}

// A flag has three states: true shows the panel, false hides it, and unset leaves it as it is. A
// caller that must be sure a panel is gone has to say false.
void WithdrawalWindowView::SetPanels(const PanelStates& states) {
    if (states.Loading) SetIsLoadingShown(*states.Loading);
    if (states.Error) SetIsErrorShown(*states.Error);
    if (states.MethodList) SetIsMethodListShown(*states.MethodList);
    if (states.Details) SetIsDetailsShown(*states.Details);
    if (states.History) SetIsHistoryShown(*states.History);
    if (states.MethodError) SetIsMethodErrorShown(*states.MethodError);
    if (states.Tabs) SetIsTabsShown(*states.Tabs);
}

void WithdrawalWindowView::SwitchTab(WithdrawalTabType tab) {
    currentTab_ = tab;
    SetTabIndex(static_cast<int>(tab));
    SetIsRequestPanelShown(tab == WithdrawalTabType::Request);
    SetIsHistoryPanelShown(tab == WithdrawalTabType::History);
    // Raised last, so a listener that asks the view or draws into it already finds the new tab in
    // place.
    emit OnTabChanged(tab);
}

void WithdrawalWindowView::ShowLoading() {
    // The method error goes too: left up, it would lie over the next opening's panels.
    SetPanels({.Loading = true,
               .Error = false,
               .MethodList = false,
               .Details = false,
               .History = false,
               .MethodError = false,
               .Tabs = true});
}

void WithdrawalWindowView::ShowError(const QString& message) {
    // The message is for the log; the player reads the common text and can retry. What was shown before the load
    // is no longer true, so it goes.
    if (!message.isEmpty()) Log::Warning("[WithdrawalWindowView] Load failed");
    // Error is left out of this set because it is raised at the end, once its text is in place.
    SetPanels({.Loading = false,
               .MethodList = false,
               .Details = false,
               .History = false,
               .MethodError = false,
               .Tabs = true});
    SetErrorTerm(UnknownError);
    SetIsErrorShown(true);
}

// A balance that is not known yet is drawn as 0, but it is kept as unset in userBalance_, so the
// two cases stay distinct there.
void WithdrawalWindowView::ShowMethodSelectionPanel(std::optional<float> balance) {
    userBalance_ = balance;
    SetPanels(
        {.Loading = false, .Error = false, .MethodList = true, .Details = false, .MethodError = false, .Tabs = true});
    SetMethodBalanceText(FormatShort(balance.value_or(0)));
}

void WithdrawalWindowView::ShowDetailsBalance(std::optional<float> balance) {
    SetDetailsBalanceText(FormatShort(balance.value_or(0)));
}

void WithdrawalWindowView::InitializeMethodItems(const std::vector<WithdrawalMethod>& methods) {
    // Kept in the same order as the rows, because ClickMethod gets only a row index and reads the
    // method from this copy.
    shownMethods_ = methods;
    std::vector<WithdrawalMethodItem> rows;
    for (const WithdrawalMethod& method : methods) rows.emplace_back().Initialize(method);
    Methods().Assign(rows);
}

void WithdrawalWindowView::ClickMethod(int index) {
    // The bounds check covers -1 and an index left from a longer list; both are ignored.
    if (index >= 0 && index < static_cast<int>(shownMethods_.size())) emit OnMethodSelected(shownMethods_[index]);
}

void WithdrawalWindowView::ClearFieldRows() {
    // Deletion waits for the event loop, so a row can be cleared from within its own callback, and
    // listeners hear of the empty list before the rows are destroyed.
    for (WithdrawalFieldItem* row : fieldRows_) row->deleteLater();
    fieldRows_.clear();
    fieldItemsMap_.clear();
    emit FieldRowsChanged();
}

// Fields come from the catalogue entry with this id, not from the method the caller holds. The old
// rows go first, so an unknown method or one without fields leaves the panel with no rows rather
// than those of the previous method.
void WithdrawalWindowView::SetupFields(const QString& methodId) {
    ClearFieldRows();
    const WithdrawalMethod* method = methodsConfig_ ? methodsConfig_->GetMethodById(methodId) : nullptr;
    if (!method) return Log::Error("[WithdrawalWindowView] Method {} is not in the catalogue", methodId.toStdString());
    if (method->fields.empty()) return Log::Warning("[WithdrawalWindowView] Method has no fields");
    for (const WithdrawalField& field : method->fields) {
        auto* row = new WithdrawalFieldItem;
        // The view owns the row, which is why the callbacks below may capture this.
        row->setParent(this);
        row->Initialize(
            field, [this](const QString& key, const QString& value) { emit OnFieldChanged(key, value); },
            [this](const QString& key, bool valid) { emit OnFieldValidated(key, valid); });
        fieldRows_.push_back(row);
        // If two fields share a key, both rows are drawn but the later one takes the map entry and
        // receives the server errors for that key.
        fieldItemsMap_[field.key] = row;
    }
    emit FieldRowsChanged();
}

void WithdrawalWindowView::SetupCurrencyDropdown(const WithdrawalMethod& method) {
    // Must be stored before the buttons are made: the group announces its first button during
    // creation, and the handler set up in Wake looks the id up in this list.
    supportedCurrencies_ = method.supportedCurrencies;
    // This hides only the choice. A method that allows no selection still gets its buttons, and
    // its first currency is still announced below, so the listener knows which one applies.
    SetIsCurrencySelectionShown(method.allowCurrencySelection && !supportedCurrencies_.empty());
    if (supportedCurrencies_.empty()) return currencyButtonGroup_.ClearButtons();
    std::vector<ButtonData> data;
    for (const MethodCurrency& currency : supportedCurrencies_) data.push_back({currency.id, currency.name, {}});
    // The group announces its first button itself, which the controller takes for the first currency.
    currencyButtonGroup_.CreateButtons(data);
    for (SelectableButton* button : currencyButtonGroup_.Buttons()) {
        // The theme's well and yellow, under white labels either way.
        button->normalBackgroundColor = QColor("#4239b8");
        button->selectedBackgroundColor = QColor("#ffcb21");
        button->normalTextColor = Qt::white;
        button->selectedTextColor = Qt::white;
        button->UpdateVisualState();
    }
    emit OnCurrencySelected(supportedCurrencies_.front());
}

// Starts the panel afresh for one method. The amount and its error are cleared before the rate
// lines are drawn, since UpdateCurrencyRateParams reads both; otherwise the previous method's
// amount would be priced at the new rate.
void WithdrawalWindowView::ShowDetailsPanel(const WithdrawalMethod& method, std::optional<float> balance,
                                            const WithdrawalMethodDetails& details, float crystalRate) {
    SetPanels(
        {.Loading = false, .Error = false, .MethodList = false, .Details = true, .History = false, .Tabs = false});
    currentMethod_ = method;
    // Remembered because a range refusal from the server arrives as a bare code, and
    // ShowServerError needs the numbers to explain it.
    shownLimits_ = {details.minCrystalAmount, details.maxCrystalAmount};
    SetDetailsBalanceText(FormatShort(balance.value_or(0)));
    SetDetailsIcon(method.icon);
    SetIsDetailsIconShown(!method.icon.isEmpty());
    SetDetailsNameTerm(method.name);
    SetupFields(method.id);
    SetAdditionalContent(method.additionalPrefab);
    SetupCurrencyDropdown(method);

    SetAmountText({});
    SetAmountPlaceholder(FormatShort(details.minCrystalAmount) + " - " + FormatShort(details.maxCrystalAmount));
    HideCrystalsAmountError();

    // Dollars stand in only when the method lists no currency at all.
    QString symbol = "$";
    QString code = "USD";
    bool before = true;
    if (supportedCurrencies_.empty()) {
        Log::Warning("[WithdrawalWindowView] No supported currencies found for method!");
    } else if (const CurrencySO* data = supportedCurrencies_.front().Data(currencyConfig_)) {
        symbol = data->symbol;
        code = data->code;
        before = data->symbolBefore;
    } else {
        // A currency without an entry in the config is shown by its own name, which serves as both
        // symbol and code and is placed before the number.
        symbol = code = supportedCurrencies_.front().name;
    }
    UpdateCurrencyRateParams(crystalRate, symbol, code, before);

    SetTotalText("0");
    SetFeeLine(Term("Withdrawal.Fee").With("AMOUNT", FormatShort(details.feePercentage)));
    SetSubmitButtonEnabled(false);
    ShowSubmitLoading(false);
    HideServerError();
}

// Fills two lines: how many crystals one base unit costs, and what the typed amount is worth. With
// a multiplier of 1 and a rate of 0.01, the first gives 1 / 0.01 = 100 crystals, and a typed 250
// is worth 250 * 0.01 = 2.5.
void WithdrawalWindowView::UpdateCurrencyRateParams(float rate, const QString& currencySymbol,
                                                    const QString& currencyCode, bool symbolBefore) {
    const auto withSymbol = [&](const QString& number) {
        return symbolBefore ? currencySymbol + number : number + currencySymbol;
    };
    const CurrencySO* currency = currencyConfig_ ? currencyConfig_->GetCurrencyByCode(currencyCode) : nullptr;
    // A code that the config does not know counts in single units, so the unit reads as 1 with the
    // symbol passed in.
    const float multiplier = currency ? currency->baseUnitMultiplier : 1.0f;
    const QString unit = currency ? currency->FormatBaseUnit() : withSymbol("1");
    // Without a rate there is no exchange to speak of: both lines show a dash.
    if (!(rate > 0) || !std::isfinite(rate)) {
        // The negated comparison lets NaN end up here along with zero and negative rates, so the
        // division below only sees a positive, finite rate.
        SetUnitRateLine(Term("Withdrawal.UnitRate").With("CRYSTALS_AMOUNT", "-").With("CURRENCY_AMOUNT", unit));
        SetCrystalRateLine(Term("Withdrawal.CrystalRate").With("AMOUNT", "-"));
        return;
    }
    const float perUnit = std::nearbyint(multiplier / rate);  // halves to even
    SetUnitRateLine(Term("Withdrawal.UnitRate")
                        .With("CRYSTALS_AMOUNT", QString::number(static_cast<qint64>(perUnit)))
                        .With("CURRENCY_AMOUNT", unit));
    // An amount that is refused is worth nothing that could be paid: a value would read as a promise.
    if (IsAmountErrorShown()) {
        SetCrystalRateLine(Term("Withdrawal.CrystalRate").With("AMOUNT", "-"));
        return;
    }
    const std::optional<double> amount = ParseDecimal(AmountText());
    // Text that does not parse, or that is zero or less, is shown as worth 0 rather than as an
    // error.
    const QString money = amount && *amount > 0 ? FormatShort(static_cast<float>(*amount) * rate) : QString("0");
    SetCrystalRateLine(Term("Withdrawal.CrystalRate").With("AMOUNT", withSymbol(money)));
}

// Only the fee percentage and the finished total are used; the unnamed arguments have no effect on
// the screen.
void WithdrawalWindowView::UpdateCalculations(float, float, float, float feePercentage, float, const QString&,
                                              const QString& formattedTotal) {
    SetFeeLine(Term("Withdrawal.Fee").With("AMOUNT", FormatShort(feePercentage)));
    SetTotalText(IsAmountErrorShown() ? QString("-") : formattedTotal);
}

// Loading and interactable are always opposites here, so while the spinner is up ClickSubmit drops
// further taps.
void WithdrawalWindowView::ShowSubmitLoading(bool show) {
    SetIsSubmitLoadingShown(show);
    SetIsSubmitInteractable(!show);
}

void WithdrawalWindowView::ClickSubmit() {
    // A button that is not interactable takes no taps, whatever QML let through.
    if (IsSubmitInteractable()) emit OnSubmitClicked();
}

void WithdrawalWindowView::ShowCrystalsAmountError(const QString& term) {
    SetAmountError(Term(term));
    SetIsAmountErrorShown(true);
}

void WithdrawalWindowView::ShowCrystalsAmountRangeError(float min, float max) {
    SetAmountError(RangeText(min, max));
    SetIsAmountErrorShown(true);
}

Term WithdrawalWindowView::RangeText(float min, float max) const {
    return Term(AmountRangeError).With("MIN_AMOUNT", FormatShort(min)).With("MAX_AMOUNT", FormatShort(max));
}

// A code missing from the table falls back to UnknownError, so a code added on the server still
// gives the player a readable text.
QString WithdrawalWindowView::TextOfCode(const QString& code) const {
    const auto found = serverErrorMapping_.find(code);
    return found == serverErrorMapping_.end() ? UnknownError : found->second;
}

void WithdrawalWindowView::ShowServerError(const QString& code) {
    Log::Info("[WithdrawalWindowView] Showing server error with code: {}", code.toStdString());
    SetIsErrorShown(false);
    const QString text = TextOfCode(code);
    SetCommonErrorTerm(text);
    // With limits of 100 and 5000, amount_too_high gives the range text naming both. Before any
    // details panel has set limits, the same code gives the bare term.
    SetCommonError(text == AmountRangeError && shownLimits_ ? RangeText(shownLimits_->first, shownLimits_->second)
                                                            : Term(text));
}

// A key without a row falls back to the common error, so the refusal is still seen when the server
// names a field that this method does not draw.
void WithdrawalWindowView::ShowFieldError(const QString& fieldName, const QString& code) {
    if (WithdrawalFieldItem* row = FieldRow(fieldName)) return row->ShowServerError(code);
    ShowServerError(code);
}

WithdrawalFieldItem* WithdrawalWindowView::FieldRow(const QString& key) const {
    const auto found = fieldItemsMap_.find(key);
    return found == fieldItemsMap_.end() ? nullptr : found->second;
}

void WithdrawalWindowView::ShowMethodError(const QString& code) {
    // Tabs is unset, so the bar stays as the previous panel left it: hidden when the details were
    // open.
    SetPanels({.Loading = false,
               .Error = false,
               .MethodList = false,
               .Details = false,
               .History = false,
               .MethodError = true});
    SetMethodErrorTerm(TextOfCode(code));
}

void WithdrawalWindowView::ShowHistoryPanel(const std::optional<std::vector<WithdrawalTransaction>>& transactions,
                                            float totalWithdrawnCrystals) {
    SetPanels({.Loading = false, .Error = false, .MethodList = false, .Details = false, .History = true, .Tabs = true});
    SetIsRequestPanelShown(false);
    SetHistoryTotalText(FormatShort(totalWithdrawnCrystals));
    // Unset means the history has not been loaded, while an empty list means there is none. The
    // first swaps the panel just raised for the loading state and leaves the old rows in the
    // model; the second goes on to the empty notice.
    if (!transactions) return ShowLoading();
    SetIsEmptyHistoryShown(transactions->empty());
    std::vector<WithdrawalHistoryItem> rows;
    rows.reserve(transactions->size());
    for (const WithdrawalTransaction& transaction : *transactions) {
        const WithdrawalMethod* method =
            methodsConfig_ ? methodsConfig_->GetMethodById(transaction.methodCode) : nullptr;
        // A row needs the method from the catalogue to be drawn, so a transaction whose method is
        // no longer listed is logged and skipped while the rest still appear.
        if (!method) {
            Log::Warning("[WithdrawalWindowView] Method with ID {} not found!", transaction.methodCode.toStdString());
            continue;
        }
        const QDateTime local = LocalTimeOf(transaction.createdAt);
        if (!local.isValid()) {
            Log::Error("[WithdrawalWindowView] Failed to initialize history item: the date cannot be read");
            continue;
        }
        // The row is added only after both checks have passed, so a skipped transaction leaves no
        // blank line.
        rows.emplace_back().Initialize(*method, transaction.amount, transaction.currency, transaction.status, local,
                                       transaction.comment, transaction.crystalAmount);
    }
    History().Assign(rows);
}

namespace {

/// Only our own kind of address leaves the game, whatever the server says; null otherwise.
std::optional<QUrl> PageOf(const QString& url) {
    // Strict mode refuses malformed text instead of repairing it. Qt lower-cases the scheme, so
    // the comparison below also accepts one written in capitals, and the host check turns away an
    // address with nothing after the scheme.
    const QUrl page(url, QUrl::StrictMode);
    if (!page.isValid() || page.scheme() != "https" || page.host().isEmpty()) return std::nullopt;
    return page;
}

}  // namespace

void WithdrawalWindowView::SetPageUrl(const QString& url) {
    // The text is stored as it came, even if it is refused, so pageUrl_ alone does not show that
    // the page can be opened.
    pageUrl_ = url;
    // A button that would open nothing is not offered.
    SetIsPageShown(PageOf(url).has_value());
}

void WithdrawalWindowView::OpenPage() {
    // Checked again by the same rule that decides whether the button is shown, since this can be
    // called whatever the button's state.
    const std::optional<QUrl> page = PageOf(pageUrl_);
    if (!page) return Log::Warning("[WithdrawalWindowView] The wallet page is not set");
    // Passes on the parsed address in fully encoded form, so characters outside ASCII leave as
    // percent codes rather than raw text.
    services::SystemShell::Instance().OpenUrl(page->toString(QUrl::FullyEncoded));
}

}  // namespace zovu::client::reward::windows

#include "moc_WithdrawalWindowView.cpp"
