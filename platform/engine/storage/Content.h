#pragma once

#include <QStringList>

#include "platform/engine/storage/Json.h"

namespace zovu::engine {

/// The absolute path of a file or folder of the content that lies beside the program.
QString ContentPath(const QString& relativePath = {});

/// Takes the content from another folder; an empty path goes back to the one beside the program.
void SetContentFolder(const QString& path);

/// The content paths of the files below a folder that match a pattern, sorted: {"sounds/Jump.json", ...}.
QStringList ListContent(const QString& folder, const QString& pattern = QStringLiteral("*.json"));

/// Parses a content file strictly. Throws JsonError, also when the file is missing.
JsonReader ParseContent(const QString& relativePath);

/// Reads a content file strictly. Throws a JsonError that names the file, the field and what was expected.
template <class T>
T LoadContent(const QString& relativePath) {
    return ParseContent(relativePath).As<T>();
}

}  // namespace zovu::engine
