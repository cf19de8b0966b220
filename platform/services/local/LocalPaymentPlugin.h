#pragma once

#include "platform/services/PaymentPlugin.h"

namespace zovu::services {

/// Asks the player in the device's sheets. A confirmation posts "confirm" or "cancel" to the payment's confirmation
/// URL, or opens that page for the player to decide there.
class LocalPaymentPlugin final : public PaymentPlugin {
public:
    engine::Task<QString> StartTokenization(QString request) override;
    engine::Task<QString> StartConfirmation(QString request) override;
};

}  // namespace zovu::services
