#pragma once

#include <QStringList>
#include <map>
#include <memory>

#include "platform/engine/core/Log.h"
#include "platform/engine/storage/JsonReader.h"

namespace zovu::engine {

/// The entries of a content folder whose files each map names to definitions. The files are read on first use.
class NamedContent {
public:
    explicit NamedContent(QString folder) : folder_(std::move(folder)) {}

    /// Sorted.
    QStringList Names();
    bool Contains(const QString& name);

    /// Throws JsonError for an unknown name.
    const JsonReader& Definition(const QString& name);

    /// Adds the fields of an object as entries. Throws JsonError for a name that is taken.
    void Add(const JsonReader& file);

private:
    std::map<QString, JsonReader>& Entries();

    QString folder_;
    std::map<QString, JsonReader> entries_;
    bool isRead_ = false;
};

/// Named content that is built into a T when it is first asked for, and then shared.
template <class T>
class ContentLibrary : public NamedContent {
public:
    using NamedContent::NamedContent;
    virtual ~ContentLibrary() = default;

    /// Throws JsonError for an unknown name or a faulty definition.
    std::shared_ptr<const T> Get(const QString& name) {
        std::shared_ptr<const T>& built = built_[name];
        if (!built) built = Build(name);
        return built;
    }

    /// Like Get, but logs the error and gives null. An empty name quietly gives null.
    std::shared_ptr<const T> Find(const QString& name) {
        try {
            return name.isEmpty() ? nullptr : Get(name);
        } catch (const JsonError& error) {
            Log::Error("[ContentLibrary] {}", error.what());
            return nullptr;
        }
    }

private:
    virtual std::shared_ptr<const T> Build(const QString& name) = 0;

    std::map<QString, std::shared_ptr<const T>> built_;
};

}  // namespace zovu::engine
