#include "platform/engine/storage/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "platform/engine/core/Log.h"

namespace zovu::engine {

QString DefaultDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/zovu";
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    QFileInfo(path).dir().mkpath(".");
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                         file.write(bytes) == bytes.size() && file.commit();
    if (!written) Log::Error("[Files] Failed to write {}: {}", path, file.errorString());
    return written;
}

QString SetAsidePath(const QString& path) {
    QString candidate = path + ".unreadable";
    for (int number = 2; QFileInfo::exists(candidate); ++number) {
        candidate = path + ".unreadable-" + QString::number(number);
    }
    return candidate;
}

}  // namespace zovu::engine
