#include "platform/engine/storage/Json.h"

#include <QColor>
#include <QQuaternion>
#include <cctype>
#include <cfloat>

#include <QVector2D>
#include <QVector3D>
#include <QVector4D>

namespace zovu::engine {

namespace {

template <int N, class Vector>
void ReadVector(const JsonReader& json, Vector& vector) {
    const auto elements = json.IsNumber() ? std::vector(N, json) : json.Elements(N);
    for (int i = 0; i < N; ++i) vector[i] = elements[i].template As<float>();
}

}  // namespace

void ReadJson(const JsonReader& json, bool& value) {
    value = json.Bool();
}

void ReadJson(const JsonReader& json, float& value) {
    const double number = json.Number();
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

void ReadJson(const JsonReader& json, QColor& value) {
    const QString text = json.IsString() ? json.As<QString>() : QString();
    const bool wellFormed = text.startsWith('#') && (text.size() == 7 || text.size() == 9);
    // QColor wants the alpha first.
    value = wellFormed ? QColor::fromString('#' + text.mid(7) + text.mid(1, 6)) : QColor();
    if (!value.isValid()) json.Fail("a colour as \"#rrggbb\" or \"#rrggbbaa\"");
}

void ReadJson(const JsonReader& json, QVector2D& value) {
    ReadVector<2>(json, value);
}
void ReadJson(const JsonReader& json, QVector3D& value) {
    ReadVector<3>(json, value);
}
void ReadJson(const JsonReader& json, QVector4D& value) {
    ReadVector<4>(json, value);
}

void ReadJson(const JsonReader& json, QQuaternion& value) {
    const auto [pitch, yaw, roll] = json.As<std::array<float, 3>>();
    value = QQuaternion::fromEulerAngles(pitch, yaw, roll);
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
    json.Raw(value.Text());
}

void WriteJson(JsonWriter& json, const QColor& value) {
    WriteJson(json, value.name() + (value.alpha() == 255 ? QString() : value.name(QColor::HexArgb).mid(1, 2)));
}

void WriteJson(JsonWriter& json, const QVector2D& value) {
    WriteJson(json, std::array{value.x(), value.y()});
}

void WriteJson(JsonWriter& json, const QVector3D& value) {
    WriteJson(json, std::array{value.x(), value.y(), value.z()});
}

void WriteJson(JsonWriter& json, const QVector4D& value) {
    WriteJson(json, std::array{value.x(), value.y(), value.z(), value.w()});
}

void WriteJson(JsonWriter& json, const QQuaternion& value) {
    WriteJson(json, value.toEulerAngles());
}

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
