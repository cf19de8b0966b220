#pragma once

#include <QString>

namespace zovu::client {

/// The receipt address given last. It is written without a save of its own, and reaches the disk with the next one.
class YookassaEmailProvider {
public:
    static constexpr const char* kSaveKey = "Yookassa_Email";

    static QString GetEmail();
    static void SetEmail(const QString& email);
};

}  // namespace zovu::client
