#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace zovu::client::reward {

enum class RequestState { Pending = 0, Success = 1, Failed = 2 };

/// The values are the HTTP statuses that they stand for.
enum class ErrorType {
    Unknown = 0,
    InvalidToken = 401,
    InvalidData = 400,
    AccessDenied = 403,
    NotFound = 404,
    InternalServerError = 500
};

struct ErrorResponse {
    ErrorType Code = ErrorType::Unknown;
    /// Never empty on a failure that the transport made.
    QString Message;
};

/// How one call of the reward backend ended: every call ends with exactly one.
struct RequestResult {
    RequestState State = RequestState::Pending;
    /// The answer's body, on success only.
    QString Response;
    /// On failure only.
    std::optional<ErrorResponse> Error;

    bool Succeeded() const { return State == RequestState::Success; }
    /// The error's message, or empty.
    QString Message() const { return Error ? Error->Message : QString(); }
};

using RequestCallback = std::function<void(const RequestResult&)>;

}  // namespace zovu::client::reward
