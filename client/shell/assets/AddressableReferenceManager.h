#pragma once

#include <QHash>
#include <QImage>

#include "platform/engine/core/Application.h"

namespace zovu::client {

/// Keeps each large picture of the content in memory only while somebody holds it.
class AddressableReferenceManager : public engine::Singleton<AddressableReferenceManager> {
public:
    /// Counts the caller as a holder. A picture that cannot be read gives a warning and a null image, and is not held.
    QImage LoadAsset(const QString& path);
    void ReleaseAsset(const QString& path);

    bool IsLoaded(const QString& path) const { return assets_.contains(path); }

private:
    struct Held {
        QImage Image;
        int Holders = 0;
    };

    QHash<QString, Held> assets_;
};

}  // namespace zovu::client
