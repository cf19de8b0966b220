#pragma once

#include <utility>

#include <QVector2D>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/SceneSingleton.h"

namespace zovu::client {

/// A button between the screen and the ticks, which come at another pace than the frames.
class HeldButton {
public:
    void Set(bool isDown) {
        hasUnseenPress_ |= isDown && !isDown_;
        isDown_ = isDown;
    }

    bool IsDown() const { return isDown_; }
    /// For one tick. A press that came and went since the last one still counts.
    bool Sample() { return std::exchange(hasUnseenPress_, false) || isDown_; }

private:
    bool isDown_ = false;
    bool hasUnseenPress_ = false;
};

/// What the player does to the on-screen controls, or to the keys that stand for them. The cursor is locked while
/// there is one.
class OnScreenInputState : public engine::Component, public engine::SceneSingleton<OnScreenInputState> {
public:
    /// The stick: right and forward are positive, and the length is at most 1.
    QVector2D Move;
    /// This frame's turn of the view: right and up are positive.
    QVector2D Look;
    HeldButton Jump;
    HeldButton Sprint;
    HeldButton ChargeAttack;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace zovu::client
