#pragma once

#include "platform/engine/async/Task.h"
#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// Asks the store for its in-app review. A match calls it when the local player reaches the finish.
class RateUsManager : public engine::Component {
public:
    void ShowRateUs();

private:
    engine::Task<> RunReviewFlow();
};

}  // namespace zovu::client
