#pragma once

#include <QDateTime>
#include <map>
#include <set>

#include "client/reward/backend/RequestResult.h"
#include "client/reward/windows/BaseWindowController.h"
#include "client/reward/windows/withdrawal/WithdrawalWindowView.h"

namespace zovu::client::reward {
class CrystalBalanceSO;
}

namespace zovu::client::reward::windows {

/// Runs a withdrawal of crystals: the balance, rates and methods that the server offers, a method's fee and limits,
/// the amount and account fields, the request, and the history. The server holds the truth: the window keeps nothing
/// across openings but the rates, and every balance in an answer goes to the shared balance.
///
/// Each call carries the opening and the ticket it was made under. An answer changes the screen only for the opening,
/// the call and (for details) the method that asked; it draws only into its own tab while that tab is shown, and is
/// kept for when it is. One tap sends one withdrawal: while one is in flight, or while it is unknown whether a failed
/// one reached the server, submit stays off.
class WithdrawalWindowController : public WindowController<WithdrawalWindowView> {
    Q_OBJECT

public:
    using Tab = WithdrawalWindowView::WithdrawalTabType;

    // What the view raises.
    void HandleTabChanged(Tab tab);
    void HandleMethodSelected(const WithdrawalMethod& method);
    void HandleDetailsBackClicked();
    void HandleCrystalsAmountChanged(const QString& text);
    void HandleFieldChanged(const QString& key, const QString& value) { fieldValues_[key] = value; }
    void HandleFieldValidated(const QString& key, bool valid);
    void HandleSubmitClicked();
    void HandleRetryClicked();
    void HandleCurrencySelected(const MethodCurrency& currency);
    void HandleWindowClosed();

    bool CheckAllFieldsValid();
    float GetCurrentCurrencyRate() const;
    QString GetCurrencySymbol(const std::optional<MethodCurrency>& currency) const;
    bool IsSymbolBefore(const std::optional<MethodCurrency>& currency) const;
    void UpdateCurrencyRateParams();
    void UpdateDetailsCalculations();

    /// For tests and the screen.
    float CrystalsAmount() const { return crystalsAmount_; }
    const std::optional<WithdrawalMethod>& SelectedMethod() const { return selectedMethod_; }
    const std::optional<MethodCurrency>& SelectedCurrency() const { return selectedCurrency_; }
    const std::map<QString, QString>& FieldValues() const { return fieldValues_; }
    bool IsRequestingWithdrawal() const { return isRequestingWithdrawal_; }

    /// Null leaves the game's own.
    const WithdrawalMethodsConfig* methodsConfig = nullptr;
    const CurrencyConfig* currencyConfig = nullptr;
    CrystalBalanceSO* crystalBalanceSO = nullptr;

private:
    /// Each opening starts on the Request tab and loads it afresh.
    void PrepareOpening() override;
    enum class Call { None, Methods, Balance, Details, History };
    /// Which opening and which call of its kind an answer belongs to.
    struct Ticket {
        int Opening = 0;
        int Number = 0;
    };

    void OnCreate() override;
    void ResetState();
    std::optional<float> ShownBalance() const;
    void HandOverBalance(float balance) const;

    void RequestMethods();
    void RequestBalance();
    void RequestDetails();
    void RequestHistory();
    bool IsCurrent(const Ticket& ticket, int number) const {
        return ticket.Opening == opening_ && ticket.Number == number;
    }

    void OnBalanceAnswer(Call call, const RequestResult& result);
    void OnMethodDetailsReceived(const QString& methodId, const RequestResult& result);
    void OnWithdrawalRequestReceived(const RequestResult& result, bool sameOpening, bool samePanel);
    void OnTransactionHistoryReceived(const RequestResult& result);
    void ShowLoadError(Call failed, Tab tab);

    void RedrawRequestTab();
    void DrawDetails();
    void ForgetMethod();
    void ParseAndShowErrors(const std::map<QString, std::vector<QString>>& errors);
    void RefreshSubmit();
    bool MaySubmit() const;
    /// The balance has come after a withdrawal without a clear answer.
    void SettleOutcome(float balance);

    std::optional<float> userBalance_;
    float crystalRate_ = 0;
    std::optional<WithdrawalMethod> selectedMethod_;
    std::optional<WithdrawalMethodDetails> methodDetails_;
    QString pageUrl_;
    std::map<QString, QString> fieldValues_;
    /// The rows that last reported a value that cannot be sent, such as a card number with a wrong digit.
    std::set<QString> invalidFields_;
    float crystalsAmount_ = 0;
    bool isRequestingBalance_ = false;
    bool isRequestingMethodDetails_ = false;
    bool isRequestingWithdrawal_ = false;
    bool isRequestingHistory_ = false;
    bool isAllFieldsValid_ = false;
    std::optional<MethodCurrency> selectedCurrency_;
    std::map<QString, float> currencyRates_;
    QDateTime currencyRatesTimestamp_;
    bool isSettingInitialCurrency_ = false;
    std::vector<QString> availableMethodCodes_;
    std::vector<WithdrawalTransaction> transactionHistory_;
    bool isHistoryLoaded_ = false;
    float cachedTotalWithdrawnCrystals_ = 0;

    /// Raised by every opening and close.
    int opening_ = 0;
    int balanceCall_ = 0;
    int detailsCall_ = 0;
    int historyCall_ = 0;
    /// Raised by each details panel drawn and each method forgotten: a refusal is drawn only on the panel that sent it.
    int detailsPanel_ = 0;
    Call lastFailed_ = Call::None;
    /// A withdrawal failed without an answer: until the balance has come, it may have gone through.
    bool isCheckingOutcome_ = false;
    /// The server's balance when the last withdrawal left, and the details panel that sent it.
    std::optional<float> balanceAtSubmit_;
    int submittedPanel_ = -1;
    /// The panel whose withdrawal the balance showed to have gone through: it sends nothing more.
    int spentPanel_ = -1;
};

}  // namespace zovu::client::reward::windows
