#pragma once

#include <QRectF>

#include "platform/engine/scene/collision/Ray.h"
#include "platform/engine/ui/Properties.h"
#include "platform/engine/ui/View.h"

namespace zovu::client {

/// Fires the aimed weapon in hand: at a finger that comes down in the aim zone, or, while the mouse turns the camera,
/// at the crosshair on a click.
class WeaponAimInputUI : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(bool, IsCrosshairShown)
    /// In shares of the screen; clear of the stick, the buttons and the bar.
    ZOVU_PROPERTY(QRectF, AimZone, 0.3, 0.16, 0.42, 0.6)

public:
    static constexpr float kRayDistance = 50;

    WeaponAimInputUI() : View(engine::UiLayer::Controls) {}

private:
    void OnUpdate() override;

    void AimByMouse() const;
    void AimByTouch() const;
    static void FireAt(QPointF screenPoint);
    static QVector3D AimPoint(const engine::Ray& ray);
};

}  // namespace zovu::client
