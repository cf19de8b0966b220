#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/lockstep/frame/types/TypeOf.h"

namespace zovu::lockstep {

class AssetLoader;
struct MapNode;
struct PrototypeData;
struct SceneMap;

using Json = nlohmann::ordered_json;

/// What names in content are resolved against.
struct ContentScope {
    AssetLoader* Loader = nullptr;
    const SceneMap* Map = nullptr;
    int Node = -1;                       ///< the map node from which "@name" is looked up; -1 is the root
    PrototypeData* Prototype = nullptr;  ///< set while a component is read
};

/// A piece of a content file that knows where it stands, so that every error names the file and the field.
class ContentValue {
public:
    ContentValue(const Json& source, std::string path, ContentScope scope = {})
        : source_(&source), path_(std::move(path)), scope_(scope) {}

    const Json& Source() const { return *source_; }
    const std::string& Path() const { return path_; }
    const ContentScope& Scope() const { return scope_; }
    ContentValue WithScope(ContentScope scope) const { return {*source_, path_, scope}; }

    bool IsText() const;
    bool IsList() const;
    bool IsObject() const;
    bool Has(std::string_view key) const;

    /// A member that must be there.
    ContentValue operator[](std::string_view key) const;
    std::vector<std::pair<std::string, ContentValue>> Members() const;
    /// The elements of a list. A pattern "@name*", in the list or in its place, gives one for each matching map node;
    /// so does an object with `"ForEach": "@name*"`, whose names are then looked up from that node.
    std::vector<ContentValue> Items() const;
    /// Fails on any other member, so that a misspelt one is not passed over.
    void ExpectKeys(std::initializer_list<std::string_view> keys) const;

    /// Whether this is a text that starts with "@".
    bool NamesNode() const;
    /// The one map node that this text names.
    const MapNode& Node() const;

    /// Reads by the type's description, over the values that are there.
    void ReadInto(const TypeInfo& type, void* value) const;
    /// The same, but for a type's own content format.
    void ReadFieldsInto(const TypeInfo& type, void* value) const;
    template <class T>
    void ReadInto(T& value) const {
        ReadInto(TypeOf<T>(), &value);
    }
    template <class T>
    T As() const {
        T value{};
        ReadInto(value);
        return value;
    }
    /// Leaves the value alone if the member is absent.
    template <class T>
    void ReadOptional(std::string_view key, T& value) const {
        if (Has(key)) (*this)[key].ReadInto(value);
    }
    /// A copy of a member that another layer reads, or null.
    std::shared_ptr<const Json> Keep(std::string_view key) const;

    /// Throws `ContentError`: "file: field: expected ..., found ...".
    [[noreturn]] void Fail(std::string_view expected) const;

private:
    std::vector<int> MatchingNodes() const;

    const Json* source_;
    std::string path_;
    ContentScope scope_;
};

Json ParseContent(std::string_view file, std::string_view text);

}  // namespace zovu::lockstep
