#pragma once

#include "platform/engine/async/Task.h"
#include "platform/engine/core/Application.h"

namespace zovu::services {

struct ReviewResult {
    /// The name of the store's error code; empty when all went well.
    QString Error;
    bool IsSuccessful = false;
};

/// The store's in-app review, which is first requested and then launched.
class Review : public QObject, public engine::Singleton<Review> {
public:
    virtual engine::Task<ReviewResult> RequestFlow() = 0;
    virtual engine::Task<ReviewResult> LaunchFlow() = 0;
};

}  // namespace zovu::services
