#pragma once

#include <QVector3D>

namespace zovu::engine {

struct Ray {
    QVector3D Origin;
    QVector3D Direction;  // of unit length

    QVector3D At(float distance) const { return Origin + Direction * distance; }
};

}  // namespace zovu::engine
