#pragma once

#include <QImage>
#include <optional>

#include <QVector3D>

namespace zovu::client {

struct MapShot {
    /// Where a character stands, seen from behind as in play. Without it the picture shows the whole map.
    std::optional<QVector3D> Spot;
    float Yaw = 0;
    float Pitch = 20;
    float Distance = 9;
};

/// Draws a map as it is at the start of a match, a picture for each shot. It needs no simulation, and checks only
/// what it draws. Throws for faulty content.
std::vector<QImage> DrawMap(const QString& name, const std::vector<MapShot>& shots, QSize size);

}  // namespace zovu::client
