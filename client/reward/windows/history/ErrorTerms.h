#pragma once

#include <QString>

#include "client/reward/backend/RequestResult.h"

namespace zovu::client::reward::windows {

/// The texts of a reward backend's failures, by their code.
struct ErrorTerms {
    QString invalidTokenError;
    QString invalidDataError;
    QString accessDeniedError;
    QString notFoundError;
    QString internalServerError;
    QString unknownError;

    QString Of(ErrorType type) const;
};

/// The error of a failed answer: its code, or Unknown when it carries none.
inline ErrorType ErrorOf(const RequestResult& result) {
    return result.Error ? result.Error->Code : ErrorType::Unknown;
}

}  // namespace zovu::client::reward::windows
