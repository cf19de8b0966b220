/*
 * Parses JSON text with nlohmann::json and hands out readers, each a pointer to one value in a
 * shared tree. Readers for elements and fields point into the same tree and share its ownership,
 * so none of them copies a value. Typed access checks the value first, and the mode stored with
 * the document decides which conversions it allows. Failures go through Throw, which works out the
 * path of the value only then.
 */
#include "platform/engine/storage/JsonReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zovu::engine {

using nlohmann::ordered_json;

// Readers keep raw pointers and string views into Root, so the tree must not change or move once a
// reader exists. They hold it as const.
struct JsonReader::Document {
    ordered_json Root;
    JsonMode Mode;
    std::string Source;
};

namespace {

// Reading and printing recurse, so hostile nesting must be refused while parsing.
constexpr int kMaxDepth = 64;
constexpr std::size_t kMaxQuotedLength = 40;

// The whole text must be the number: "12" is read, while "12px", " 12", "+12" and an empty text
// give nothing.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc{} && result.ptr == end ? std::optional(value) : std::nullopt;
}

/// Searching for the path only when something fails keeps readers small.
std::optional<std::string> PathTo(const ordered_json& target, const ordered_json& from) {
    // Compares addresses, not values, because equal values can occur in several places of a
    // document.
    if (&target == &from) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& item : from.items()) {
        if (const auto rest = PathTo(target, item.value())) {
            // For the value of Speed in {"Items": [{"Speed": true}]} the parts join to
            // ".Items[0].Speed"; Throw removes the leading dot.
            return from.is_array() ? fmt::format("[{}]{}", item.key(), *rest) : fmt::format(".{}{}", item.key(), *rest);
        }
    }
    return std::nullopt;
}

std::string Prefixed(std::string_view place, std::string_view message) {
    return place.empty() ? std::string(message) : fmt::format("{}: {}", place, message);
}

}  // namespace

JsonReader::JsonReader() {
    // Parsed once; each default reader then shares this document.
    static const JsonReader empty = Parse("{}", JsonMode::Strict);
    *this = empty;
}

// The key is a view of text inside the tree, which `document` keeps alive. A view of any other
// text could dangle.
JsonReader::JsonReader(std::shared_ptr<const Document> document, const ordered_json& value, std::string_view key)
    : document_(std::move(document)), value_(&value), key_(key) {}

JsonReader JsonReader::Parse(std::string_view text, JsonMode mode, std::string source) {
    // The parser calls this while it descends, so the limit stops it before the rest of the tree
    // is built. JsonError is not one of the library's exceptions and passes the catch below
    // unchanged.
    const auto limitDepth = [&](int depth, ordered_json::parse_event_t, ordered_json&) {
        if (depth > kMaxDepth) throw JsonError(Prefixed(source, "nested too deeply"));
        return true;
    };
    try {
        auto document = std::make_shared<Document>(ordered_json::parse(text, limitDepth), mode, source);
        return {document, document->Root, {}};
    } catch (const ordered_json::exception& error) {
        const std::string_view message = error.what();
        // Library messages start with a tag such as "[json.exception.parse_error.101] ", which is
        // cut off here.
        throw JsonError(Prefixed(source, message.substr(message.find("] ") + 2)));
    }
}

bool JsonReader::IsStrict() const {
    return document_->Mode == JsonMode::Strict;
}
bool JsonReader::IsNull() const {
    return value_->is_null();
}
bool JsonReader::IsNumber() const {
    return value_->is_number();
}
bool JsonReader::IsInteger() const {
    return value_->is_number_integer();
}
bool JsonReader::IsString() const {
    return value_->is_string();
}
bool JsonReader::IsArray() const {
    return value_->is_array();
}
bool JsonReader::IsObject() const {
    return value_->is_object();
}

bool JsonReader::Bool() const {
    if (!value_->is_boolean()) Fail("true or false");
    return value_->get<bool>();
}

// Accepts whole numbers in both modes. Lenient mode also takes text, so "42" gives 42 but "4.2"
// fails, and it cuts off fractions, so 7.9 gives 7. An empty `result` means that the value does
// not fit or the text is no whole number; it ends in the same error as a value outside min and
// max.
std::int64_t JsonReader::Integer(std::int64_t min, std::int64_t max) const {
    std::optional<std::int64_t> result;
    if (value_->is_number_unsigned()) {
        // A literal above INT64_MAX would turn negative in the conversion, so it leaves the result
        // empty.
        if (Unsigned() <= INT64_MAX) result = value_->get<std::int64_t>();
    } else if (value_->is_number_integer()) {
        result = value_->get<std::int64_t>();
    } else if (IsStrict() || !(IsNumber() || IsString())) {
        Fail("a whole number");
    } else if (IsString()) {
        result = ParseNumber<std::int64_t>(String());
    } else if (std::abs(Number()) < 0x1p63) {
        result = static_cast<std::int64_t>(Number());
    }
    if (!result || *result < min || *result > max) Fail(fmt::format("a whole number from {} to {}", min, max));
    return *result;
}

std::uint64_t JsonReader::Unsigned() const {
    // Only an unsigned literal can exceed INT64_MAX; other forms go through Integer, where 0 as
    // the minimum refuses negative numbers. Integer calls back only for unsigned literals, which
    // return at once, so the two cannot loop.
    return value_->is_number_unsigned() ? value_->get<std::uint64_t>() : static_cast<std::uint64_t>(Integer(0));
}

double JsonReader::Number() const {
    if (IsNumber()) return value_->get<double>();
    const auto parsed = IsString() && !IsStrict() ? ParseNumber<double>(String()) : std::nullopt;
    // from_chars also accepts "inf" and "nan", which are refused here.
    if (!parsed || !std::isfinite(*parsed)) Fail("a number");
    return *parsed;
}

std::string JsonReader::String() const {
    if (IsString()) return value_->get<std::string>();
    if (IsStrict() || !IsNumber()) Fail("a text");
    // In lenient mode a number is given as its JSON text, so 7 becomes "7".
    return Text();
}

std::vector<JsonReader> JsonReader::Elements() const {
    if (!IsArray()) Fail("a list");
    std::vector<JsonReader> elements;
    elements.reserve(value_->size());
    for (const ordered_json& element : *value_) elements.push_back({document_, element, {}});
    return elements;
}

std::vector<JsonReader> JsonReader::Elements(std::size_t count) const {
    if (!IsArray() || value_->size() != count) Fail(fmt::format("a list of {}", count));
    return Elements();
}

std::vector<JsonReader> JsonReader::Fields() const {
    if (!IsObject()) Fail("an object");
    std::vector<JsonReader> fields;
    fields.reserve(value_->size());
    for (auto field = value_->begin(); field != value_->end(); ++field) {
        fields.push_back({document_, field.value(), field.key()});
    }
    return fields;
}

std::optional<JsonReader> JsonReader::Find(std::string_view key) const {
    if (!IsObject()) Fail("an object");
    const auto field = value_->find(key);
    // A null field counts as missing in lenient mode, so a record keeps its default. In strict
    // mode it is returned, and the type that reads it decides whether null is allowed.
    if (field == value_->end() || (field->is_null() && !IsStrict())) return std::nullopt;
    // Takes the key from the tree and not from the argument, whose text may be gone before the
    // reader is.
    return JsonReader(document_, field.value(), field.key());
}

JsonReader JsonReader::Require(std::string_view key) const {
    auto field = Find(key);
    if (!field) Throw(fmt::format("expected the field \"{}\"", key));
    return *std::move(field);
}

JsonReader JsonReader::KeyAsValue() const {
    // The key gets a document of its own, and a lenient one even in strict content, because a key
    // is always text: "3" must be readable as the number 3.
    auto document = std::make_shared<Document>(ordered_json(key_), JsonMode::Lenient, document_->Source);
    return {document, document->Root, {}};
}

void JsonReader::RejectUnknownFields(std::span<const std::string> known) const {
    if (!IsObject()) Fail("an object");
    if (!IsStrict()) return;
    for (const JsonReader& field : Fields()) {
        if (std::ranges::find(known, field.Key()) == known.end()) {
            // Thrown from the field and not from the object, so that the path in the message ends
            // with the unknown name.
            field.Throw(fmt::format("unknown field, expected one of {}", fmt::join(known, ", ")));
        }
    }
}

void JsonReader::Fail(std::string_view expected) const {
    // The last argument escapes everything outside ASCII, so the cut below cannot split a UTF-8
    // character.
    std::string found = value_->dump(-1, ' ', true);
    if (found.size() > kMaxQuotedLength) found = found.substr(0, kMaxQuotedLength) + "...";
    Throw(fmt::format("expected {}, found {}", expected, found));
}

std::string JsonReader::Text() const {
    return value_->dump();
}

void JsonReader::Throw(std::string_view message) const {
    std::string path = PathTo(*value_, document_->Root).value_or("");
    if (path.starts_with('.')) path.erase(0, 1);
    // Either prefix drops out when it is empty: an error at the root has no path, and a document
    // without a source starts with the path.
    throw JsonError(Prefixed(document_->Source, Prefixed(path, message)));
}

}  // namespace zovu::engine
