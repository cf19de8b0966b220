#include "platform/engine/storage/JsonWriter.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zovu::engine {

namespace {

template <class T>
std::string FormatNumber(T value) {
    std::string text = fmt::format("{}", std::isfinite(value) ? value : T{0});
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

}  // namespace

void JsonWriter::BeginObject() {
    Raw("{");
}
void JsonWriter::EndObject() {
    text_ += '}';
}
void JsonWriter::BeginArray() {
    Raw("[");
}
void JsonWriter::EndArray() {
    text_ += ']';
}

void JsonWriter::Key(std::string_view key) {
    String(key);
    text_ += ':';
}

void JsonWriter::Null() {
    Raw("null");
}
void JsonWriter::Bool(bool value) {
    Raw(value ? "true" : "false");
}
void JsonWriter::Integer(std::int64_t value) {
    Raw(std::to_string(value));
}
void JsonWriter::Unsigned(std::uint64_t value) {
    Raw(std::to_string(value));
}
void JsonWriter::Number(float value) {
    Raw(FormatNumber(value));
}
void JsonWriter::Number(double value) {
    Raw(FormatNumber(value));
}

void JsonWriter::String(std::string_view value) {
    using nlohmann::ordered_json;
    Raw(ordered_json(value).dump(-1, ' ', false, ordered_json::error_handler_t::replace));
}

void JsonWriter::Raw(std::string_view json) {
    const bool followsValue = !text_.empty() && text_.back() != '{' && text_.back() != '[' && text_.back() != ':';
    if (followsValue) text_ += ',';
    text_ += json;
}

}  // namespace zovu::engine
