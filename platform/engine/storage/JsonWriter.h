#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zovu::engine {

/// Writes compact JSON text, value by value. It places the commas; the caller balances the brackets.
class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view key);

    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);
    /// The shortest text that reads back as the same number. JSON has no infinity and no NaN: they become 0.
    void Number(float value);
    void Number(double value);
    void String(std::string_view value);
    /// A value that is JSON text already.
    void Raw(std::string_view json);

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace zovu::engine
