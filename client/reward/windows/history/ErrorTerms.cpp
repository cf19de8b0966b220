/*
 * Maps a backend error code to its text with one switch, so that adding a code means adding a
 * field and a case.
 */
#include "client/reward/windows/history/ErrorTerms.h"

namespace zovu::client::reward::windows {

QString ErrorTerms::Of(ErrorType type) const {
    switch (type) {
        case ErrorType::InvalidData: return invalidDataError;
        case ErrorType::InvalidToken: return invalidTokenError;
        case ErrorType::AccessDenied: return accessDeniedError;
        case ErrorType::NotFound: return notFoundError;
        case ErrorType::InternalServerError: return internalServerError;
        // Shares the fallback below with values outside the enumerators.
        case ErrorType::Unknown: break;
    }
    return unknownError;
}

}  // namespace zovu::client::reward::windows
