#pragma once

#include "platform/engine/async/Task.h"
#include "platform/engine/core/Application.h"

namespace zovu::services {

/// The payment service's own screens. Requests and answers are the service's JSON texts.
class PaymentPlugin : public QObject, public engine::Singleton<PaymentPlugin> {
public:
    /// Lets the buyer choose a payment method, and answers with a one-time token for it.
    virtual engine::Task<QString> StartTokenization(QString request) = 0;

    /// Lets the buyer confirm a payment that has been created.
    virtual engine::Task<QString> StartConfirmation(QString request) = 0;
};

}  // namespace zovu::services
