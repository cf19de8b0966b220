/*
 * Finds, lists and parses content files. Lookups go through ContentPath, so a folder set with
 * SetContentFolder counts from the next call on. The paths that ListContent returns are relative
 * to the content root and can go straight to ParseContent.
 */
#include "platform/engine/storage/Content.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace zovu::engine {
namespace {

QString otherContentFolder;

}  // namespace

void SetContentFolder(const QString& path) {
    otherContentFolder = path;
}

QString ContentPath(const QString& relativePath) {
    // Not QCoreApplication::applicationDirPath(): content is also read where no application exists.
    static const QDir root(QFileInfo(QFile::symLinkTarget("/proc/self/exe")).dir().filePath("content"));
    return (otherContentFolder.isEmpty() ? root : QDir(otherContentFolder)).filePath(relativePath);
}

QStringList ListContent(const QString& folder, const QString& pattern) {
    const QDir root(ContentPath());
    QStringList paths;
    for (QDirIterator files(ContentPath(folder), {pattern}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        paths.append(root.relativeFilePath(files.next()));
    }
    // The iterator promises no order; sorting makes the result repeatable.
    paths.sort();
    return paths;
}

JsonReader ParseContent(const QString& relativePath) {
    const std::string source = "content/" + relativePath.toStdString();
    QFile file(ContentPath(relativePath));
    // A file that cannot be opened raises the same error type as a malformed one, so callers need
    // to catch only JsonError.
    if (!file.open(QIODevice::ReadOnly)) throw JsonError(source + ": " + file.errorString().toStdString());
    return JsonReader::Parse(file.readAll().toStdString(), JsonMode::Strict, source);
}

}  // namespace zovu::engine
