#include "platform/engine/storage/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "platform/engine/core/Log.h"

namespace zovu::engine {

QString DefaultDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/zovu";
}

namespace {

/// A rename is durable only once the folder that holds the name is: before, a power cut can bring the old file back.
bool SyncFolder(const QString& folder) {
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

}  // namespace

bool WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    const QDir folder = QFileInfo(path).dir();
    folder.mkpath(".");
    // The new bytes reach the disk before the rename, which the commit does.
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                         file.write(bytes) == bytes.size() && file.commit();
    if (!written) {
        Log::Error("[Files] Failed to write {}: {}", path, file.errorString());
    } else if (!SyncFolder(folder.absolutePath())) {
        // The file is in place; only its durability across a power cut is in doubt.
        Log::Warning("[Files] Cannot sync the folder of {}: {}", path, std::strerror(errno));
    }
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
