#pragma once

#include <QPointF>
#include <optional>

#include "platform/engine/storage/Record.h"
#include "platform/engine/ui/View.h"

namespace zovu::client {

/// Lets the player turn the menu's character by dragging it, and make it jump with a tap. It lies beneath the rest of
/// the interface, so it gets only the touches that nothing else takes.
class UICharacterInteraction : public engine::View {
    Q_OBJECT

public:
    struct Settings {
        float RotationSpeed = 0.5f;  // degrees for each unit dragged
        float DragThreshold = 20;
        /// Whether a touch must begin on the collider of this object.
        bool EnableMoveByCollider = true;
        float JumpForce = 4;  // metres a second
        /// Standing on the ground counts as the first.
        int MaxJumps = 2;
        ZOVU_RECORD(Settings, RotationSpeed, DragThreshold, EnableMoveByCollider, JumpForce, MaxJumps)
    };

    explicit UICharacterInteraction(const Settings& settings) : View(engine::UiLayer::Controls), settings_(settings) {}

    Q_INVOKABLE void BeginDrag(QPointF point);
    Q_INVOKABLE void Drag(QPointF point);
    Q_INVOKABLE void EndDrag();

private:
    void OnUpdate() override;
    bool IsOnCharacter(QPointF point) const;
    void Jump();

    Settings settings_;
    std::optional<QPointF> dragPoint_;
    bool thresholdExceeded_ = false;
    int jumpCount_ = 1;
    float height_ = 0;
    float verticalSpeed_ = 0;
};

}  // namespace zovu::client
