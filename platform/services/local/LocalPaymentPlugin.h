#pragma once

#include "platform/services/PaymentPlugin.h"

namespace zovu::services {

/// Asks the player in a dialog. A confirmation posts "confirm" or "cancel" to the payment's confirmation URL.
class LocalPaymentPlugin final : public PaymentPlugin {
public:
    engine::Task<QString> StartTokenization(QString request) override;
    engine::Task<QString> StartConfirmation(QString request) override;
};

}  // namespace zovu::services
