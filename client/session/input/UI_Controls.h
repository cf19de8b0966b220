#pragma once

#include <QVector2D>

#include "client/session/MatchScene.h"
#include "platform/engine/scene/SceneSingleton.h"
#include "platform/engine/ui/Properties.h"
#include "platform/engine/ui/View.h"

namespace zovu::client {

class OnScreenInputState;

/// The stick, the look area and the buttons, which write the `OnScreenInputState`. On a desktop the mouse and the keys
/// work the same controls. A control shows after the intro if the level uses it and nothing withholds it, and a
/// hidden button does nothing.
class UI_Controls : public engine::View, public engine::SceneSingleton<UI_Controls> {
    Q_OBJECT
    ZOVU_PROPERTY(bool, IsJoystickShown)
    ZOVU_PROPERTY(bool, IsJumpShown)
    ZOVU_PROPERTY(bool, IsSprintShown)
    ZOVU_PROPERTY(bool, IsChargeAttackShown)
    ZOVU_PROPERTY(bool, IsWeaponInventoryShown)
    ZOVU_PROPERTY(bool, IsSkipTutorialShown)
    ZOVU_PROPERTY(float, Stamina, 1)

    // What the fingers do.
    ZOVU_PROPERTY(QVector2D, Stick)
    ZOVU_PROPERTY(bool, IsJumpHeld)
    ZOVU_PROPERTY(bool, IsSprintHeld)
    ZOVU_PROPERTY(bool, IsChargeAttackHeld)

public:
    UI_Controls() : View(engine::UiLayer::Controls) {}

    /// False withholds a control, as a tutorial does.
    void ToggleJoystick(bool allowed) { Change(joystick_.IsAllowed, allowed); }
    void ToggleJump(bool allowed) { Change(jump_.IsAllowed, allowed); }
    void ToggleSprint(bool allowed) { Change(sprint_.IsAllowed, allowed); }
    void ToggleChargeAttack(bool allowed) { Change(chargeAttack_.IsAllowed, allowed); }
    void ToggleWeaponInventory(bool allowed) { Change(weaponInventory_.IsAllowed, allowed); }
    void ToggleSkipTutorial(bool shown) { SetIsSkipTutorialShown(shown); }

    /// Whether the level, or the weapon in hand, has any use for a button. At first only jump has one.
    void SetJumpUsed(bool used) { Change(jump_.IsUsed, used); }
    void SetSprintUsed(bool used) { Change(sprint_.IsUsed, used); }
    void SetChargeAttackUsed(bool used) { Change(chargeAttack_.IsUsed, used); }

    void EnableUIImages();
    void DisableUIImages() { Change(isUiEnabled_, false); }

    /// A finger has moved over the look area, by so many layout units.
    Q_INVOKABLE void DragView(float right, float down) { drag_ += QVector2D(right, -down); }

signals:
    void OnEnabledUi();
    void OnSkipTutorialClicked();

private:
    struct Control {
        bool IsUsed = true;
        bool IsAllowed = true;
    };

    void OnCreate() override;
    void OnUpdate() override;
    int UpdateOrder() const override { return MatchScene::kUpdateOrder - 1; }

    void Change(bool& flag, bool value);
    void FeedButtons();

    OnScreenInputState* state_ = nullptr;
    bool isUiEnabled_ = true;
    Control joystick_;
    Control jump_;
    Control sprint_{.IsUsed = false};
    Control chargeAttack_{.IsUsed = false};
    Control weaponInventory_;
    QVector2D drag_;
};

}  // namespace zovu::client
