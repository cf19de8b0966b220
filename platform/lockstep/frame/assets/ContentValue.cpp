/*
 * Gives readers of parsed JSON a view that carries a pointer into the document, a path for
 * messages and a scope for names. Indexing and iteration pass on a longer path and the scope, so
 * Fail can say where a wrong value stands, whichever reader meets it. Items also unfolds "@"
 * patterns, for which MatchingNodes asks the scope's map. A view does not own its JSON, so the
 * document must outlive it.
 */
#include "platform/lockstep/frame/assets/ContentValue.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/lockstep/frame/assets/SceneMap.h"
#include "platform/lockstep/frame/types/FixedString.h"

namespace zovu::lockstep {
namespace {

constexpr size_t kMaxQuotedBytes = 60;

bool IsPattern(const ContentValue& value) {
    return value.NamesNode() && value.Source().get_ref<const std::string&>().find('*') != std::string::npos;
}

}  // namespace

Json ParseContent(std::string_view file, std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw ContentError(fmt::format("{}: {}", file, error.what()));
    }
}

bool ContentValue::IsText() const {
    return source_->is_string();
}

bool ContentValue::IsList() const {
    return source_->is_array();
}

bool ContentValue::IsObject() const {
    return source_->is_object();
}

// False for a text or a list as well, so callers may ask without checking the kind first.
bool ContentValue::Has(std::string_view key) const {
    return source_->contains(std::string(key));
}

// A path that ends in a colon is the bare file, so "map.json:" leads to "map.json: Nodes" and then
// to "map.json: Nodes.Name".
ContentValue ContentValue::operator[](std::string_view key) const {
    if (!Has(key)) Fail(fmt::format("an object with \"{}\"", key));
    return {source_->at(std::string(key)), fmt::format("{}{}{}", path_, path_.ends_with(':') ? " " : ".", key), scope_};
}

std::vector<std::pair<std::string, ContentValue>> ContentValue::Members() const {
    if (!IsObject()) Fail("an object");
    std::vector<std::pair<std::string, ContentValue>> members;
    for (const auto& member : source_->items()) members.emplace_back(member.key(), (*this)[member.key()]);
    return members;
}

std::vector<ContentValue> ContentValue::Items() const {
    // Static because the views made from it keep only its address. Each is looked up from the node
    // that its own scope holds.
    static const Json kThisNode = "@.";
    std::vector<ContentValue> items;
    const auto addForEach = [&](const ContentValue& pattern, const Json& item) {
        for (const int node : pattern.MatchingNodes()) {
            ContentScope scope = scope_;
            scope.Node = node;
            // The index counts results, not places in the file: if a pattern in front of an
            // element matches two nodes, that element becomes [2].
            items.emplace_back(item, fmt::format("{}[{}]", path_, items.size()), scope);
        }
    };
    const auto add = [&](const ContentValue& item) {
        if (IsPattern(item)) return addForEach(item, kThisNode);
        if (item.Has("ForEach")) return addForEach(item["ForEach"], item.Source());
        items.push_back(item);
    };

    if (IsList()) {
        for (const Json& item : *source_) add({item, fmt::format("{}[{}]", path_, items.size()), scope_});
    } else if (IsPattern(*this) || Has("ForEach")) {
        add(*this);
    } else {
        Fail("a list");
    }
    return items;
}

void ContentValue::ExpectKeys(std::initializer_list<std::string_view> keys) const {
    if (!IsObject()) Fail("an object");
    for (const auto& member : source_->items()) {
        if (std::ranges::find(keys, member.key()) == keys.end()) {
            (*this)[member.key()].Fail(fmt::format("only the fields {}", fmt::join(keys, ", ")));
        }
    }
}

bool ContentValue::NamesNode() const {
    return IsText() && source_->get_ref<const std::string&>().starts_with('@');
}

std::vector<int> ContentValue::MatchingNodes() const {
    if (!NamesNode()) Fail("\"@\" and the name of a node");
    if (!scope_.Map) Fail("no node outside a map");
    const std::string& text = source_->get_ref<const std::string&>();
    const bool wantsNext = text.starts_with("@>");
    const std::vector<int> nodes = scope_.Map->FindNodes(text.substr(wantsNext ? 2 : 1), scope_.Node);
    // A name without any match is an error even after "@>", while having no later match is not.
    if (nodes.empty()) Fail("the name of a node");
    if (!wantsNext) return nodes;

    // Takes the first match numbered above the scope's node, which needs the matches in ascending
    // order: of 3, 5 and 9, node 5 gets 9 and node 9 gets nothing.
    const auto next = std::ranges::upper_bound(nodes, scope_.Node);
    return next == nodes.end() ? std::vector<int>() : std::vector{*next};
}

const MapNode& ContentValue::Node() const {
    const std::vector<int> nodes = MatchingNodes();
    if (nodes.size() != 1) Fail("a name that only one node has");
    return scope_.Map->Nodes[nodes.front()];
}

std::shared_ptr<const Json> ContentValue::Keep(std::string_view key) const {
    return Has(key) ? std::make_shared<Json>(source_->at(std::string(key))) : nullptr;
}

void ContentValue::Fail(std::string_view expected) const {
    throw ContentError(fmt::format("{}{} expected {}, found {}", path_, path_.ends_with(':') ? "" : ":", expected,
                                   Utf8Prefix(source_->dump(), kMaxQuotedBytes)));
}

}  // namespace zovu::lockstep
