#pragma once

#include <QString>
#include <array>
#include <concepts>
#include <limits>

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "platform/engine/storage/JsonReader.h"
#include "platform/engine/storage/JsonWriter.h"
#include "platform/engine/storage/Record.h"

class QColor;
class QQuaternion;
class QVector2D;
class QVector3D;
class QVector4D;

// Maps values to and from JSON. A type with a form of its own declares ReadJson and WriteJson beside itself.
// Reading changes only what the document mentions, so an absent field keeps its default.

namespace zovu::engine {

void ReadJson(const JsonReader& json, bool& value);
void ReadJson(const JsonReader& json, float& value);
void ReadJson(const JsonReader& json, double& value);
void ReadJson(const JsonReader& json, std::uint64_t& value);
void ReadJson(const JsonReader& json, std::string& value);
void ReadJson(const JsonReader& json, QString& value);
void ReadJson(const JsonReader& json, JsonReader& value);
// The forms of Qt Gui's types are defined by the engine, not by its base, which servers use without Qt Gui.

/// "#rrggbb" or "#rrggbbaa".
void ReadJson(const JsonReader& json, QColor& value);
/// A list of coordinates, or one number for all of them.
void ReadJson(const JsonReader& json, QVector2D& value);
void ReadJson(const JsonReader& json, QVector3D& value);
void ReadJson(const JsonReader& json, QVector4D& value);
/// [pitch, yaw, roll] in degrees.
void ReadJson(const JsonReader& json, QQuaternion& value);

void WriteJson(JsonWriter& json, const char* value);
void WriteJson(JsonWriter& json, const std::string& value);
void WriteJson(JsonWriter& json, const QString& value);
void WriteJson(JsonWriter& json, const JsonReader& value);
void WriteJson(JsonWriter& json, const QColor& value);
void WriteJson(JsonWriter& json, const QVector2D& value);
void WriteJson(JsonWriter& json, const QVector3D& value);
void WriteJson(JsonWriter& json, const QVector4D& value);
void WriteJson(JsonWriter& json, const QQuaternion& value);

namespace detail {

struct Enumerator {
    std::string_view Name;
    std::int64_t Value;
};

std::int64_t ReadEnumerator(const JsonReader& json, std::span<const Enumerator> enumerators);
std::string SpellKey(std::string_view field, KeyStyle style);

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <class T>
concept Enum = std::is_enum_v<T>;

template <class T>
concept NamedEnum = boost::describe::has_describe_enumerators<T>::value;

template <class T>
concept Map = requires { typename T::mapped_type; };

template <class T>
concept List = requires(T list) { list.emplace_back(); } && !Record<T>;

template <class T>
concept FixedList = std::same_as<T, std::array<typename T::value_type, std::tuple_size<T>::value>>;

template <class T>
using FieldsOf = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

template <NamedEnum T>
inline constexpr auto kEnumerators = []<template <class...> class L, class... D>(L<D...>) {
    return std::array<Enumerator, sizeof...(D)>{{{D::name, static_cast<std::int64_t>(D::value)}...}};
}(boost::describe::describe_enumerators<T>{});

template <Record T>
std::span<const std::string> KeysOf() {
    static const auto keys = []<template <class...> class L, class... D>(L<D...>) {
        KeyStyle style = KeyStyle::AsDeclared;
        if constexpr (requires { T::kKeyStyle; }) style = T::kKeyStyle;
        return std::array<std::string, sizeof...(D)>{SpellKey(D::name, style)...};
    }(FieldsOf<T>{});
    return keys;
}

}  // namespace detail

/// The name of an enumerator that BOOST_DESCRIBE_ENUM lists; its number where it has none.
template <detail::NamedEnum T>
QString EnumName(T value) {
    for (const auto& [name, number] : detail::kEnumerators<T>) {
        if (number == static_cast<std::int64_t>(value)) return QString::fromUtf8(name.data(), name.size());
    }
    return QString::number(static_cast<std::int64_t>(value));
}

template <std::integral T>
void ReadJson(const JsonReader& json, T& value) {
    value = static_cast<T>(json.Integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

/// By name or by number.
template <detail::Enum T>
void ReadJson(const JsonReader& json, T& value) {
    if constexpr (detail::NamedEnum<T>) {
        value = static_cast<T>(detail::ReadEnumerator(json, detail::kEnumerators<T>));
    } else {
        value = static_cast<T>(json.As<std::underlying_type_t<T>>());
    }
}

template <class T>
void ReadJson(const JsonReader& json, std::optional<T>& value) {
    value = json.IsNull() ? std::optional<T>() : json.As<T>();
}

template <detail::List T>
void ReadJson(const JsonReader& json, T& list) {
    list.clear();
    for (const JsonReader& element : json.Elements()) list.push_back(element.As<typename T::value_type>());
}

template <class T, std::size_t N>
void ReadJson(const JsonReader& json, std::array<T, N>& list) {
    const auto elements = json.Elements(N);
    for (std::size_t i = 0; i < N; ++i) ReadJson(elements[i], list[i]);
}

/// An object whose keys are texts, whole numbers or the names of enumerators.
template <detail::Map T>
void ReadJson(const JsonReader& json, T& map) {
    map.clear();
    for (const JsonReader& field : json.Fields()) ReadJson(field, map[field.KeyAsValue().As<typename T::key_type>()]);
}

/// Reads the listed fields: the building block for a record that declares its own ReadJson.
template <detail::Record T>
void ReadFields(const JsonReader& json, T& record) {
    auto key = detail::KeysOf<T>().begin();
    boost::mp11::mp_for_each<detail::FieldsOf<T>>([&](auto field) {
        if (const auto value = json.Find(*key++)) ReadJson(*value, record.*field.pointer);
    });
}

/// A record checks what its types cannot express in `void Validate(const JsonReader&) const`, if it has one.
template <detail::Record T>
void ReadJson(const JsonReader& json, T& record) {
    json.RejectUnknownFields(detail::KeysOf<T>());
    ReadFields(json, record);
    if constexpr (requires { record.Validate(json); }) record.Validate(json);
}

template <class T>
    requires std::is_arithmetic_v<T>
void WriteJson(JsonWriter& json, T value) {
    if constexpr (std::same_as<T, bool>) {
        json.Bool(value);
    } else if constexpr (std::floating_point<T>) {
        json.Number(value);
    } else if constexpr (std::signed_integral<T>) {
        json.Integer(value);
    } else {
        json.Unsigned(value);
    }
}

/// By number, so that renaming an enumerator does not break a save.
template <detail::Enum T>
void WriteJson(JsonWriter& json, T value) {
    json.Integer(static_cast<std::int64_t>(value));
}

template <class T>
void WriteJson(JsonWriter& json, const std::optional<T>& value) {
    value ? WriteJson(json, *value) : json.Null();
}

template <class T>
    requires detail::List<T> || detail::FixedList<T>
void WriteJson(JsonWriter& json, const T& list) {
    json.BeginArray();
    for (const auto& element : list) WriteJson(json, element);
    json.EndArray();
}

template <detail::Map T>
void WriteJson(JsonWriter& json, const T& map) {
    json.BeginObject();
    for (const auto& [key, value] : map) {
        if constexpr (std::same_as<typename T::key_type, QString>) {
            json.Key(key.toStdString());
        } else if constexpr (std::same_as<typename T::key_type, std::string>) {
            json.Key(key);
        } else {
            json.Key(std::to_string(static_cast<std::int64_t>(key)));
        }
        WriteJson(json, value);
    }
    json.EndObject();
}

template <detail::Record T>
void WriteJson(JsonWriter& json, const T& record) {
    auto key = detail::KeysOf<T>().begin();
    json.BeginObject();
    boost::mp11::mp_for_each<detail::FieldsOf<T>>([&](auto field) {
        json.Key(*key++);
        WriteJson(json, record.*field.pointer);
    });
    json.EndObject();
}

/// Compact text, with the fields of a record in their declared order.
template <class T>
QString ToJson(const T& value) {
    JsonWriter json;
    WriteJson(json, value);
    return QString::fromStdString(json.Text());
}

/// Reads a save or a reply leniently. Throws JsonError.
template <class T>
T FromJson(const QString& text) {
    return JsonReader::Parse(text.toStdString()).As<T>();
}

/// Like FromJson, but gives nothing for a bad text, and the reason in `error`.
template <class T>
std::optional<T> TryFromJson(const QString& text, QString* error = nullptr) {
    try {
        return FromJson<T>(text);
    } catch (const JsonError& failure) {
        if (error) *error = QString::fromUtf8(failure.what());
        return std::nullopt;
    }
}

}  // namespace zovu::engine
