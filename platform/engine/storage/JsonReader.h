#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace zovu::engine {

/// Says where a document is wrong and what was expected there.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class JsonMode {
    /// For saves and replies: unknown fields are skipped, null counts as absent, and a number may come as text.
    Lenient,
    /// For content: an unknown field or enumerator is an error.
    Strict,
};

/// One value of a parsed document, which it keeps alive. It can be stored, as a field of a record too, and read
/// later. Asking it for something that it is not throws a JsonError that names the source and the field.
class JsonReader {
public:
    /// An empty object.
    JsonReader();

    static JsonReader Parse(std::string_view text, JsonMode mode = JsonMode::Lenient, std::string source = {});

    /// Reads the value as any type that "Json.h" supports.
    template <class T>
    T As() const {
        T value{};
        ReadJson(*this, value);
        return value;
    }

    bool IsStrict() const;
    bool IsNull() const;
    bool IsNumber() const;
    bool IsInteger() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Bool() const;
    std::int64_t Integer(std::int64_t min = INT64_MIN, std::int64_t max = INT64_MAX) const;
    std::uint64_t Unsigned() const;
    double Number() const;
    std::string String() const;

    std::vector<JsonReader> Elements() const;
    std::vector<JsonReader> Elements(std::size_t count) const;

    /// The fields of an object in the document's order. Key() gives their names.
    std::vector<JsonReader> Fields() const;
    std::optional<JsonReader> Find(std::string_view key) const;
    JsonReader Require(std::string_view key) const;
    std::string_view Key() const { return key_; }
    /// The name of this field as a value, for maps whose keys are numbers or enumerators.
    JsonReader KeyAsValue() const;

    /// In strict mode, fails on the first field that is not among `known`.
    void RejectUnknownFields(std::span<const std::string> known) const;

    /// Throws "<source>: <field>: expected <what>, found <value>".
    [[noreturn]] void Fail(std::string_view expected) const;

    /// The value as compact JSON text.
    std::string Text() const;

private:
    struct Document;

    JsonReader(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value, std::string_view key);

    [[noreturn]] void Throw(std::string_view message) const;

    std::shared_ptr<const Document> document_;
    const nlohmann::ordered_json* value_;
    std::string_view key_;
};

}  // namespace zovu::engine
