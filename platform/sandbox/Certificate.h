#pragma once

#include <QString>

namespace zovu::sandbox {

/// Makes a key and a self-signed certificate unless both files exist. The certificate is good for loopback only and
/// cannot sign others, so trusting it opens nothing else. A failure throws std::runtime_error.
void EnsureCertificate(const QString& certificatePath, const QString& keyPath);

}  // namespace zovu::sandbox
