#pragma once

#include <QByteArray>
#include <QString>

namespace zovu::engine {

/// The folder of this player's files: `$XDG_DATA_HOME/zovu`, or else `~/.local/share/zovu`.
QString DefaultDataFolder();

/// Creates or replaces a file, and its folder, so that a crash or a power cut leaves either the old bytes or the new
/// ones, and syncs the folder so that the new ones stay.
/// Only the owner may read it. A failure is logged.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes);

/// A free name beside `path` under which something unreadable can be kept: "<path>.unreadable", then "-2", "-3"...
QString SetAsidePath(const QString& path);

}  // namespace zovu::engine
