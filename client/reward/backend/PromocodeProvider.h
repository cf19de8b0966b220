#pragma once

#include <QObject>

#include "platform/engine/async/Task.h"

namespace zovu::client::reward {

class AuthManager;
class ServerProvider;

enum class PromocodeError {
    None = 0,
    MaxAttemptsExceeded = 1,
    PromoCodeInvalid = 2,
    InvalidToken = 3,
    UserNotFound = 4,
    InternalServerError = 5
};

struct PromocodeResult {
    PromocodeError Error = PromocodeError::None;
    float Amount = 0;
    float NewBalance = 0;
};

/// Redeems promo codes, and catches the two hidden inputs that open windows instead.
class PromocodeProvider : public QObject {
    Q_OBJECT

public:
    PromocodeProvider(ServerProvider& server, const AuthManager& auth, QString hiddenCode, QString hiddenWord);
    ~PromocodeProvider() override;
    static PromocodeProvider* Instance();

    /// Never fails: every failure is a result with an error and zero amounts.
    engine::Task<PromocodeResult> TryRedeemPromocode(QString value);
    /// The whole message, compared exactly.
    static PromocodeError MapErrorToEnum(const QString& error);

signals:
    void OnHiddenPromoInput();
    void OnMacrosPromoInput();
    void OnPromocodeRedeemed(float amount, float newBalance);

private:
    ServerProvider& server_;
    const AuthManager& auth_;
    QString hiddenCode_;
    QString hiddenWord_;
};

}  // namespace zovu::client::reward
