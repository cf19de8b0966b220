#include "client/reward/backend/PromocodeProvider.h"

#include "client/reward/backend/AdsRewardServices.h"
#include "client/reward/backend/AuthManager.h"
#include "client/reward/backend/BackendRecords.h"
#include "client/reward/backend/ServerProvider.h"
#include "platform/engine/core/Log.h"

namespace zovu::client::reward {

using namespace engine;

PromocodeProvider::PromocodeProvider(ServerProvider& server, const AuthManager& auth, QString hiddenCode,
                                     QString hiddenWord)
    : server_(server), auth_(auth), hiddenCode_(std::move(hiddenCode)), hiddenWord_(std::move(hiddenWord)) {}

PromocodeProvider::~PromocodeProvider() = default;

PromocodeProvider* PromocodeProvider::Instance() {
    return AdsRewardServices::Find<PromocodeProvider>();
}

PromocodeError PromocodeProvider::MapErrorToEnum(const QString& error) {
    if (error == "max_attempts_exceeded") return PromocodeError::MaxAttemptsExceeded;
    if (error == "promo_code_invalid") return PromocodeError::PromoCodeInvalid;
    if (error == "invalid_token") return PromocodeError::InvalidToken;
    if (error == "user_not_found") return PromocodeError::UserNotFound;
    return PromocodeError::InternalServerError;
}

Task<PromocodeResult> PromocodeProvider::TryRedeemPromocode(QString value) {
    const QString lowered = value.toLower();
    if (!hiddenCode_.isEmpty() && lowered == hiddenCode_.toLower()) {
        emit OnHiddenPromoInput();
        co_return PromocodeResult{};
    }
    if (!hiddenWord_.isEmpty() && lowered == hiddenWord_.toLower() && auth_.IsAuthenticated()) {
        emit OnMacrosPromoInput();
        co_return PromocodeResult{};
    }
    const RequestResult result =
        co_await server_.Send("POST", "/api/promocode/redeem", ToJson(RedeemPromoCodeRequest{value}), true);
    if (!result.Succeeded()) co_return PromocodeResult{MapErrorToEnum(result.Message())};
    QString error;
    const auto answer = TryFromJson<PromocodeResponse>(result.Response, &error);
    if (!answer) {
        Log::Error("Failed to parse promocode response: {}", error.toStdString());
        co_return PromocodeResult{PromocodeError::InternalServerError};
    }
    // A success answer carries no failure message, so a refusal inside one is an internal error.
    if (!answer->success) co_return PromocodeResult{PromocodeError::InternalServerError};
    emit OnPromocodeRedeemed(answer->amount, answer->crystalsBalance);
    co_return PromocodeResult{PromocodeError::None, answer->amount, answer->crystalsBalance};
}

}  // namespace zovu::client::reward

#include "moc_PromocodeProvider.cpp"
