/*
 * Declares the state that the withdrawal window offers to QML and the traffic in both directions.
 * The controller's Show and Update calls bring in methods, balances, rates and error codes, and
 * QML binds to the properties. Clicks and edits come back through the invokables, which in the
 * inline cases either change the view directly or emit a signal for the controller. Both config
 * pointers are null until they are set, so Initialize has to come before the calls that need them.
 */
#pragma once

#include <map>

#include "client/reward/backend/BackendRecords.h"
#include "client/reward/windows/BaseWindowView.h"
#include "client/reward/windows/blocks/ButtonGroup.h"
#include "client/reward/windows/blocks/DynamicGridResizer.h"
#include "client/reward/windows/withdrawal/WithdrawalFieldItem.h"
#include "client/reward/windows/withdrawal/WithdrawalRows.h"

namespace zovu::client::reward::windows {

// One heading of the tab strip, held by value in Tabs, unlike the field rows, which are QObjects
// handled by pointer.
struct WithdrawalTabCell {
    // A gadget exposes its properties to QML without being a QObject, so a cell stays copyable but
    // has no signals of its own.
    Q_GADGET
    ZOVU_CELL_FIELD(engine::Term, Title)
};

/// The withdrawal window: the Request tab (the method tiles under the balance, then a method's details with its
/// account fields, amount, currency, rates, fee, total and submit) and the History tab. It draws and reports; the
/// controller decides what to ask for and what to show.
class WithdrawalWindowView : public BaseWindowView {
    Q_OBJECT
    ZOVU_LIST(WithdrawalTabCell, Tabs)
    ZOVU_PROPERTY(int, TabIndex)
    ZOVU_PROPERTY(bool, IsLoadingShown)
    ZOVU_PROPERTY(bool, IsErrorShown)
    ZOVU_PROPERTY(QString, ErrorTerm)
    ZOVU_PROPERTY(bool, IsTabsShown, true)
    ZOVU_PROPERTY(bool, IsRequestPanelShown, true)
    ZOVU_PROPERTY(bool, IsHistoryPanelShown)
    ZOVU_PROPERTY(bool, IsHistoryShown)
    // The method list.
    ZOVU_PROPERTY(bool, IsMethodListShown)
    ZOVU_PROPERTY(QString, MethodBalanceText)
    ZOVU_LIST(WithdrawalMethodItem, Methods)
    Q_PROPERTY(QObject* Grid READ GridObject CONSTANT)
    // The details.
    ZOVU_PROPERTY(bool, IsDetailsShown)
    ZOVU_PROPERTY(QString, DetailsBalanceText)
    ZOVU_PROPERTY(QString, DetailsIcon)
    ZOVU_PROPERTY(bool, IsDetailsIconShown)
    ZOVU_PROPERTY(QString, DetailsNameTerm)
    Q_PROPERTY(QList<QObject*> FieldRows READ FieldRowObjects NOTIFY FieldRowsChanged)
    ZOVU_PROPERTY(QString, AmountText)
    ZOVU_PROPERTY(QString, AmountPlaceholder)
    ZOVU_PROPERTY(engine::Term, AmountError)
    ZOVU_PROPERTY(bool, IsAmountErrorShown)
    ZOVU_PROPERTY(engine::Term, CrystalRateLine)
    ZOVU_PROPERTY(engine::Term, UnitRateLine)
    ZOVU_PROPERTY(QString, AdditionalContent)
    /// Whether the extra content has a page to open.
    ZOVU_PROPERTY(bool, IsPageShown)
    ZOVU_PROPERTY(bool, IsCurrencySelectionShown)
    Q_PROPERTY(QObject* Currencies READ CurrencyGroupObject CONSTANT)
    ZOVU_PROPERTY(QString, TotalText)
    ZOVU_PROPERTY(engine::Term, FeeLine)
    ZOVU_PROPERTY(bool, IsSubmitInteractable, true)
    ZOVU_PROPERTY(bool, IsSubmitLoadingShown)
    ZOVU_PROPERTY(QString, CommonErrorTerm)
    /// The same with its parameters, as the player reads it.
    ZOVU_PROPERTY(engine::Term, CommonError)
    // The history.
    ZOVU_LIST(WithdrawalHistoryItem, History)
    ZOVU_PROPERTY(QString, HistoryTotalText)
    ZOVU_PROPERTY(bool, IsEmptyHistoryShown)
    // The method error.
    ZOVU_PROPERTY(bool, IsMethodErrorShown)
    ZOVU_PROPERTY(QString, MethodErrorTerm)

public:
    // The numbers double as tab indexes: ClickTab casts QML's index straight to this type. The
    // order of the headings must therefore stay 0 for Request and 1 for History.
    enum class WithdrawalTabType { Request = 0, History = 1 };

    WithdrawalWindowView();

    // Both configs are passed as plain pointers and the view's fields for them own nothing, so the
    // caller keeps them alive as long as the view.
    void Initialize(const WithdrawalMethodsConfig* methodsConfig, const CurrencyConfig* currencyConfig);

    void SwitchTab(WithdrawalTabType tab);
    WithdrawalTabType CurrentTab() const { return currentTab_; }
    void ShowLoading();
    /// A failed load: the error panel with its retry; the tabs stay.
    void ShowError(const QString& message);
    // An empty balance means that none is known, which is a different case from a balance of 0.
    void ShowMethodSelectionPanel(std::optional<float> balance);
    void InitializeMethodItems(const std::vector<WithdrawalMethod>& methods);
    /// The balance above the details, which keep what was typed.
    void ShowDetailsBalance(std::optional<float> balance);
    void ShowDetailsPanel(const WithdrawalMethod& method, std::optional<float> balance,
                          const WithdrawalMethodDetails& details, float crystalRate);
    void UpdateCurrencyRateParams(float rate, const QString& currencySymbol, const QString& currencyCode,
                                  bool symbolBefore);
    // The total comes both as a number and as finished text, with the fee and the rate beside it,
    // so the caller's figures need not be derived again here.
    void UpdateCalculations(float crystals, float currencyAmount, float rate, float feePercentage, float totalAmount,
                            const QString& currencySymbol, const QString& formattedTotal);
    // Touches only whether the button reacts. The loading mark is a separate property with its own
    // call, ShowSubmitLoading.
    void SetSubmitButtonEnabled(bool enabled) { SetIsSubmitInteractable(enabled); }
    void ShowSubmitLoading(bool show);
    void ShowCrystalsAmountError(const QString& term);
    void ShowCrystalsAmountRangeError(float min, float max);
    // Only the flag drops. AmountError keeps its last text and AmountText keeps what was typed.
    void HideCrystalsAmountError() { SetIsAmountErrorShown(false); }
    void ShowServerError(const QString& code);
    void HideServerError() {
        // The bare term and the version with parameters are two properties that QML can bind to
        // separately, so both are emptied or one would keep the old error.
        SetCommonErrorTerm({});
        SetCommonError({});
    }
    void ShowMethodError(const QString& code);
    void ShowFieldError(const QString& fieldName, const QString& code);
    /// No list shows loading.
    void ShowHistoryPanel(const std::optional<std::vector<WithdrawalTransaction>>& transactions,
                          float totalWithdrawnCrystals);

    /// The text for a server's code.
    QString TextOfCode(const QString& code) const;
    WithdrawalFieldItem* FieldRow(const QString& key) const;
    ButtonGroup& CurrencyGroup() { return currencyButtonGroup_; }
    DynamicGridResizer& GridResizer() { return gridResizer_; }
    /// The wallet page that the extra content opens; empty for none.
    void SetPageUrl(const QString& url);

    // Input, as QML reports it.
    Q_INVOKABLE void ClickTab(int index) { SwitchTab(static_cast<WithdrawalTabType>(index)); }
    Q_INVOKABLE void ClickMethod(int index);
    Q_INVOKABLE void ClickDetailsBack() { emit OnDetailsBackClicked(); }
    // Stores each keystroke without telling the controller.
    Q_INVOKABLE void EditAmount(const QString& text) { SetAmountText(text); }
    // Reports the stored text once the edit ends. Typing 25 gives EditAmount("2") and
    // EditAmount("25"), then a single OnCrystalsAmountChanged("25").
    Q_INVOKABLE void EndAmountEdit() { emit OnCrystalsAmountChanged(AmountText()); }
    Q_INVOKABLE void ClickSubmit();
    Q_INVOKABLE void ClickRetry() { emit OnRetryClicked(); }
    // Goes back without asking the controller, so it reuses the remembered balance, which may
    // still be empty.
    Q_INVOKABLE void ClickMethodErrorBack() { ShowMethodSelectionPanel(userBalance_); }
    /// The wallet's page, in the system's browser.
    Q_INVOKABLE void OpenPage();

    // These are term keys, not sentences for the player, and ShowCrystalsAmountError takes a term
    // of this kind.
    QString EmptyAmountError = "Withdrawal.EmptyAmount";
    QString InvalidAmountError = "Withdrawal.InvalidAmount";
    QString AmountLessZeroError = "Withdrawal.AmountLessZero";
    QString InsufficientBalanceError = "Withdrawal.InsufficientBalance";
    QString AmountRangeError = "Withdrawal.AmountRange";
    QString MethodIdRequiredError = "Withdrawal.MethodIdRequired";
    QString MethodNotFoundError = "Withdrawal.MethodNotFound";
    QString MethodUnavailableError = "Withdrawal.MethodUnavailable";
    QString RequiredFieldError = "Withdrawal.RequiredField";
    QString InvalidFormatError = "Withdrawal.InvalidFormat";
    QString UnknownError = "Withdrawal.UnknownError";

signals:
    void OnTabChanged(WithdrawalTabType tab);
    // The method is passed by reference, so a receiver that needs it after its slot returns has to
    // take a copy.
    void OnMethodSelected(const WithdrawalMethod& method);
    void OnDetailsBackClicked();
    void OnCrystalsAmountChanged(const QString& text);
    void OnFieldChanged(const QString& key, const QString& value);
    void OnFieldValidated(const QString& key, bool valid);
    void OnSubmitClicked();
    void OnRetryClicked();
    void OnCurrencySelected(const MethodCurrency& currency);
    // QML reads FieldRows again only on this signal, so it must follow every change of the row
    // list.
    void FieldRowsChanged();

protected:
    void Wake() override;
    void OnUpdate() override;

private:
    // Each panel can be set to true, to false or left empty, so a caller can name just the panels
    // it cares about.
    struct PanelStates {
        std::optional<bool> Loading, Error, MethodList, Details, History, MethodError, Tabs;
    };
    void SetPanels(const PanelStates& states);
    void SetupFields(const QString& methodId);
    void SetupCurrencyDropdown(const WithdrawalMethod& method);
    void ClearFieldRows();
    engine::Term RangeText(float min, float max) const;
    // Builds a new list at each read, since QML needs QObject pointers while the rows are kept
    // under their own type. The conversion needs the full definition of WithdrawalFieldItem, hence
    // its include.
    QList<QObject*> FieldRowObjects() const { return {fieldRows_.begin(), fieldRows_.end()}; }
    // Points at a member, so the address holds for the view's whole life. That is what lets Grid
    // be a CONSTANT property without a change signal, and the same goes for Currencies.
    QObject* GridObject() { return &gridResizer_; }
    QObject* CurrencyGroupObject() { return &currencyButtonGroup_; }

    std::map<QString, QString> serverErrorMapping_;
    // Agrees with the property defaults, which show the request panel first.
    WithdrawalTabType currentTab_ = WithdrawalTabType::Request;
    const WithdrawalMethodsConfig* methodsConfig_ = nullptr;
    const CurrencyConfig* currencyConfig_ = nullptr;
    // Kept so that ClickMethodErrorBack can redraw the method list without a new request.
    std::optional<float> userBalance_;
    std::vector<WithdrawalMethod> shownMethods_;
    // A copy rather than a pointer into shownMethods_, so replacing that list cannot leave it
    // dangling.
    std::optional<WithdrawalMethod> currentMethod_;
    /// The limits of the details shown, for the texts that name them.
    std::optional<std::pair<float, float>> shownLimits_;
    std::vector<MethodCurrency> supportedCurrencies_;
    // Holds the rows in the order in which QML receives them.
    std::vector<WithdrawalFieldItem*> fieldRows_;
    // Finds a row by its key. A map sorts by key and would lose the display order, so the vector
    // stays beside it and the two must change together.
    std::map<QString, WithdrawalFieldItem*> fieldItemsMap_;
    ButtonGroup currencyButtonGroup_;
    DynamicGridResizer gridResizer_;
    QString pageUrl_;
};

}  // namespace zovu::client::reward::windows
