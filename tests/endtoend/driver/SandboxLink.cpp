/*
 * Redirects requests to the sandbox over HTTPS and can kill the process at one chosen point of an
 * exchange, so that the next start has to recover from it. `DieAt` arms that point, and `Send`
 * compares it with the kind of request before and after the network call. `ApplyMidway` alone does
 * not pass through `Send`: a change of coins triggers it.
 */
#include "tests/endtoend/driver/SandboxLink.h"

#include <csignal>

#include "client/shell/save/CurrencyManager.h"

namespace zovu::client {

using namespace engine;

// The match is exact and case-sensitive, so a misspelt name raises no error and the game simply
// runs on.
DeathPoint ParseDeathPoint(const QString& name) {
    if (name == "upload-sent") return DeathPoint::UploadSent;
    if (name == "upload-answered") return DeathPoint::UploadAnswered;
    if (name == "download-answered") return DeathPoint::DownloadAnswered;
    if (name == "apply-midway") return DeathPoint::ApplyMidway;
    if (name == "revenue-sent") return DeathPoint::RevenueSent;
    if (name == "revenue-answered") return DeathPoint::RevenueAnswered;
    if (name == "payment-answered") return DeathPoint::PaymentAnswered;
    if (name == "register-sent") return DeathPoint::RegisterSent;
    if (name == "register-answered") return DeathPoint::RegisterAnswered;
    if (name == "withdrawal-answered") return DeathPoint::WithdrawalAnswered;
    if (name == "withdrawal-answer-lost") return DeathPoint::WithdrawalAnswerLost;
    return DeathPoint::Never;
}

SandboxLink::SandboxLink(QString contentUrl, std::vector<QString> aliases, QString url, const QString& certificatePath,
                         DeathPoint death)
    : contentUrl_(std::move(contentUrl)), aliases_(std::move(aliases)), url_(std::move(url)) {
    // Uses the member, because the parameter `url` has already been moved from.
    https_.Pin(url_, certificatePath);
    DieAt(death);
}

SandboxLink::~SandboxLink() {
    // The lambda is connected without a receiver object, so the connection would outlive this link
    // and still kill the process.
    disconnect(applyWatch_);
}

void SandboxLink::DieAt(DeathPoint death) {
    death_ = death;
    // Without this, a watch armed earlier would stay deadly after a switch to another point.
    disconnect(applyWatch_);
    // The wallet is applied after the record's preferences and before its settings, levels and character.
    if (death == DeathPoint::ApplyMidway) {
        applyWatch_ =
            connect(&CurrencyManager::Instance(), &CurrencyManager::OnCoinsChanged, [] { std::raise(SIGKILL); });
    }
}

Task<HttpResponse> SandboxLink::Send(HttpRequest request) {
    for (const QString& alias : aliases_) {
        if (request.Url.startsWith(alias)) request.Url.replace(0, alias.size(), contentUrl_);
    }
    request.Url.replace(contentUrl_, url_);
    if (!clientVersion_.isEmpty()) {
        for (auto& [name, value] : request.Headers.Lines) {
            if (name.compare("Client-Version", Qt::CaseInsensitive) == 0) value = clientVersion_.toUtf8();
        }
    }
    // Classified before sending, because `request` is moved into the client below.
    const bool isSavedGame = request.Url.contains("/saved-games/");
    const bool isUpload = isSavedGame && request.Method == "PUT";
    const bool isRevenue = request.Url.endsWith("/api/AdRevenue");
    const bool isNewPayment = request.Method == "POST" && request.Url.endsWith("/yookassa/payment.php");
    const bool isRegistration = request.Url.endsWith("/api/auth/register");
    const bool isWithdrawal = request.Method == "POST" && request.Url.endsWith("/api/withdrawal/request");
    // SIGKILL cannot be caught, so no destructor or flush runs, and the sandbox never sees this
    // request.
    if ((isUpload && death_ == DeathPoint::UploadSent) || (isRevenue && death_ == DeathPoint::RevenueSent) ||
        (isRegistration && death_ == DeathPoint::RegisterSent))
        std::raise(SIGKILL);
    HttpResponse response = co_await https_.Send(std::move(request));
    // A failed answer goes back to the game and leaves the point armed, so a later success can
    // still trigger it.
    if (response.Succeeded() && ((isUpload && death_ == DeathPoint::UploadAnswered) ||
                                 (isSavedGame && !isUpload && death_ == DeathPoint::DownloadAnswered) ||
                                 (isRevenue && death_ == DeathPoint::RevenueAnswered) ||
                                 (isNewPayment && death_ == DeathPoint::PaymentAnswered) ||
                                 (isRegistration && death_ == DeathPoint::RegisterAnswered) ||
                                 (isWithdrawal && death_ == DeathPoint::WithdrawalAnswered))) {
        std::raise(SIGKILL);
    }
    if (isWithdrawal && death_ == DeathPoint::WithdrawalAnswerLost) {
        // Works once: a repeated withdrawal gets its real answer.
        death_ = DeathPoint::Never;
        co_return HttpResponse{.Status = 0, .Error = "Connection closed", .NeverSent = false};
    }
    co_return response;
}

}  // namespace zovu::client
