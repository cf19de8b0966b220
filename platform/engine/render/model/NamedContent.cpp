/*
 * Keeps the definitions of a folder in one map, which Entries fills when Names, Contains or
 * Definition first needs it.
 */
#include "platform/engine/render/model/NamedContent.h"

#include "platform/engine/storage/Content.h"

namespace zovu::engine {

QStringList NamedContent::Names() {
    QStringList names;
    for (const auto& entry : Entries()) names.append(entry.first);
    return names;
}

bool NamedContent::Contains(const QString& name) {
    return Entries().contains(name);
}

const JsonReader& NamedContent::Definition(const QString& name) {
    const auto entry = Entries().find(name);
    if (entry == entries_.end()) throw JsonError(fmt::format("content/{}: nothing is named \"{}\"", folder_, name));
    return entry->second;
}

void NamedContent::Add(const JsonReader& file) {
    for (const JsonReader& field : file.Fields()) {
        // The first definition of a name stays, as do the fields added before the clash; those
        // after it are skipped.
        if (!entries_.emplace(field.KeyAsValue().As<QString>(), field).second) field.Fail("a name that is not taken");
    }
}

std::map<QString, JsonReader>& NamedContent::Entries() {
    // The flag is set before reading, so a file that fails is reported once and not tried again.
    if (std::exchange(isRead_, true)) return entries_;
    for (const QString& path : ListContent(folder_)) {
        try {
            Add(ParseContent(path));
        } catch (const JsonError& error) {
            // One broken file must not take the others with it.
            Log::Error("[NamedContent] {}", error.what());
        }
    }
    return entries_;
}

}  // namespace zovu::engine
