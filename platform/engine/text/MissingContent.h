#pragma once

#include <QMessageLogger>
#include <QString>

namespace zovu::engine {

/// The category of Qt's log for a text or picture that was asked for and is not there. The game goes on without it,
/// but a test fails.
inline constexpr char kMissingContentCategory[] = "zovu.content";

inline void WarnMissingContent(const char* kind, const QString& name) {
    QMessageLogger(nullptr, 0, nullptr, kMissingContentCategory)
        .warning("There is no %s '%s'", kind, qUtf8Printable(name));
}

}  // namespace zovu::engine
