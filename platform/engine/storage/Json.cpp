/*
 * Holds the parts of the JSON mapping that need no templates: the basic types, enumerators and the
 * spelling of keys. The overloads for basic types pass on to JsonReader and JsonWriter, so the
 * strict and lenient rules of the reader apply here too.
 */
#include "platform/engine/storage/Json.h"

#include <cctype>
#include <cfloat>

namespace zovu::engine {

void ReadJson(const JsonReader& json, bool& value) {
    value = json.Bool();
}

void ReadJson(const JsonReader& json, float& value) {
    const double number = json.Number();
    // Converting a double beyond the range of float is undefined, so 1e39 must be refused before
    // the cast.
    if (std::abs(number) > FLT_MAX) json.Fail("a smaller number");
    value = static_cast<float>(number);
}

void ReadJson(const JsonReader& json, double& value) {
    value = json.Number();
}
void ReadJson(const JsonReader& json, std::uint64_t& value) {
    value = json.Unsigned();
}
void ReadJson(const JsonReader& json, std::string& value) {
    value = json.String();
}
void ReadJson(const JsonReader& json, QString& value) {
    value = QString::fromStdString(json.String());
}
void ReadJson(const JsonReader& json, JsonReader& value) {
    value = json;
}

void WriteJson(JsonWriter& json, const char* value) {
    json.String(value);
}
void WriteJson(JsonWriter& json, const std::string& value) {
    json.String(value);
}
void WriteJson(JsonWriter& json, const QString& value) {
    json.String(value.toStdString());
}
void WriteJson(JsonWriter& json, const JsonReader& value) {
    // The text is JSON already; String() would quote it a second time.
    json.Raw(value.Text());
}

// Compares one text with both the name and the number of each enumerator, so 2 and "2" both select
// the enumerator whose value is 2. The first match in the list wins. An unlisted name fails in
// either mode.
std::int64_t detail::ReadEnumerator(const JsonReader& json, std::span<const Enumerator> enumerators) {
    const std::string text = json.IsString() ? json.String() : json.Text();
    for (const auto& [name, value] : enumerators) {
        if (text == name || text == std::to_string(value)) return value;
    }
    // A save or a reply may come from a version that knows more enumerators.
    if (json.IsNumber() && !json.IsStrict()) return json.Integer(INT32_MIN, INT32_MAX);

    std::string names;
    for (const Enumerator& enumerator : enumerators) names.append(names.empty() ? "" : ", ").append(enumerator.Name);
    json.Fail("one of " + names);
}

// "MaxSpeed" becomes "max_speed" in SnakeCase and "maxSpeed" in LowerCamel, and otherwise stays as
// declared. SnakeCase splits before each capital but the first letter, so "UserID" gives
// "user_i_d".
std::string detail::SpellKey(std::string_view field, KeyStyle style) {
    std::string key;
    for (const char letter : field) {
        const bool lower = style == KeyStyle::SnakeCase || (style == KeyStyle::LowerCamel && key.empty());
        if (lower && std::isupper(letter) && !key.empty()) key += '_';
        key += lower ? static_cast<char>(std::tolower(letter)) : letter;
    }
    return key;
}

}  // namespace zovu::engine
