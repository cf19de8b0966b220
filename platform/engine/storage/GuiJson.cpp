/*
 * Converts colours, vectors and rotations to and from JSON. The vector readers share one template,
 * and the writers turn each value into a text or an array that the general WriteJson overloads
 * handle.
 */
#include <QColor>
#include <QQuaternion>

#include <QVector2D>
#include <QVector3D>
#include <QVector4D>

#include "platform/engine/storage/Json.h"

// The forms of Qt Gui's value types, which only the engine links.

namespace zovu::engine {
namespace {

template <int N, class Vector>
void ReadVector(const JsonReader& json, Vector& vector) {
    // A single number is repeated N times, so 2 read as a QVector3D gives (2, 2, 2). A list must
    // have exactly N elements.
    const auto elements = json.IsNumber() ? std::vector(N, json) : json.Elements(N);
    for (int i = 0; i < N; ++i) vector[i] = elements[i].template As<float>();
}

}  // namespace

void ReadJson(const JsonReader& json, QColor& value) {
    // Anything but a string becomes an empty text, so it ends in the colour message below and not
    // in one about texts.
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

void WriteJson(JsonWriter& json, const QColor& value) {
    // The alpha is left out when it is 255. For 128, the "80" is cut from "#80rrggbb" and put at
    // the end, which is the order that ReadJson expects.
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
    // Euler angles are not unique, so a rotation can come back with other angles than those it was
    // read from.
    WriteJson(json, value.toEulerAngles());
}

}  // namespace zovu::engine
