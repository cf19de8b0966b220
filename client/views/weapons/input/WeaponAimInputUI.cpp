/*
 * Turns a click or a touch into a command to use the aimed weapon. OnUpdate chooses between mouse
 * and touch by whether the cursor is captured, FireAt sends a ray through the chosen screen point,
 * and AimPoint finds where it ends. The command carries that end and the ray's origin.
 */
#include "client/views/weapons/input/WeaponAimInputUI.h"

#include "client/session/binding/EntityViewBinding.h"
#include "client/shell/windows/WindowManager.h"
#include "client/views/SimMath.h"
#include "platform/engine/render/components/Camera.h"
#include "platform/engine/scene/collision/Colliders.h"
#include "platform/engine/ui/input/DeviceInput.h"
#include "simulation/schema/combat/CombatCommands.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

bool IsLocalCharacter(const Collider& collider) {
    // The collider may belong to a child object, so the binding is looked for up the tree.
    const auto* binding = collider.Object().GetInParent<EntityViewBinding>();
    return binding && binding->IsLocalPlayer();
}

}  // namespace

void WeaponAimInputUI::OnUpdate() {
    // This comes before the return below, so the crosshair follows the cursor's state even while a
    // window is open.
    SetIsCrosshairShown(DeviceInput::Instance().IsCursorCaptured());
    const WindowManager* windows = WindowManager::Instance();
    if (!Camera::Main() || (windows && windows->HasOpenWindows())) return;

    if (IsCrosshairShown()) {
        AimByMouse();
    } else {
        AimByTouch();
    }
}

void WeaponAimInputUI::AimByMouse() const {
    if (DeviceInput::Instance().WasMouseButtonPressed(Qt::LeftButton))
        FireAt(QRectF({}, Camera::ScreenSize()).center());
}

void WeaponAimInputUI::AimByTouch() const {
    const std::vector<Touch>& touches = DeviceInput::Instance().Touches();
    // Only the first touch in the list counts, and only when it has just begun, so a finger held
    // down does not keep firing.
    if (touches.empty() || !touches.front().Began) return;

    const QPointF point = touches.front().Position;
    const QSizeF screen = Camera::ScreenSize();
    // The zone is in shares of the screen, so the point is divided first. On a screen of 1000 by
    // 500, the point (500, 400) becomes (0.5, 0.8), which misses the default zone because that
    // ends at 0.76 vertically.
    if (AimZone().contains(point.x() / screen.width(), point.y() / screen.height())) FireAt(point);
}

void WeaponAimInputUI::FireAt(QPointF screenPoint) {
    const Ray ray = Camera::Main()->ScreenToRay(screenPoint);
    CommandUseAimWeapon command;
    command.AimPosition = ToFixed(AimPoint(ray));
    command.CameraPosition = ToFixed(ray.Origin);
    ZovuSim::Send(command);
}

QVector3D WeaponAimInputUI::AimPoint(const Ray& ray) {
    constexpr float kJustInside = 0.001f;
    const LayerMask solids = Layer::Scenery | Layer::Prop | Layer::Character;

    std::optional<RayHit> hit = Colliders::Raycast(ray, kRayDistance, solids);
    // The player stands in the middle of the view, and a ray that starts within the body passes through it.
    if (hit && IsLocalCharacter(*hit->Collider)) {
        // The second ray starts a little past the point of entry, inside the body, and gets only
        // the range that is left: after a hit at 7, that is 43 of the 50.
        hit = Colliders::Raycast({hit->Point + ray.Direction * kJustInside, ray.Direction},
                                 kRayDistance - hit->Distance, solids);
    }
    // With nothing in the way the aim is the far end of the ray, so the command has a point in
    // every case.
    return hit ? hit->Point : ray.Origin + ray.Direction * kRayDistance;
}

}  // namespace zovu::client

#include "moc_WeaponAimInputUI.cpp"
