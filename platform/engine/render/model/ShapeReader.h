#pragma once

#include <optional>
#include <span>

#include "platform/engine/render/geometry/Shape.h"
#include "platform/engine/storage/JsonReader.h"

namespace zovu::engine {

/// A shape, and how it is turned within its node.
struct PlacedShape {
    Shape Form;
    Affine Transform;
};

/// The keys of a model node that describe its shape.
std::vector<std::string> ShapeKeys();

/// The shape of a model node, if it has one. Throws JsonError.
std::optional<PlacedShape> ReadShape(const JsonReader& node);

/// A box with the edges that the node asks for, or slightly rounded ones.
shape::Box ReadBox(QVector3D size, const JsonReader& node);

/// Throws JsonError unless the value is a number above 0.
float ReadPositive(const JsonReader& value);

}  // namespace zovu::engine
