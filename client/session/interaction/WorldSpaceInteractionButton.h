#pragma once

#include <QPointF>
#include <QPointer>

#include "client/session/interaction/Interactable.h"
#include "platform/engine/ui/Properties.h"
#include "platform/engine/ui/View.h"

namespace zovu::client {

/// Names the target and turns a click, or a hold of the target's duration, into a completed interaction. The key E
/// presses it too.
class WorldSpaceInteractionButton : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(engine::Term, Title)
    ZOVU_PROPERTY(engine::Term, Description)
    /// Where the target is on the screen.
    ZOVU_PROPERTY(QPointF, Point)
    ZOVU_PROPERTY(bool, NeedsHolding)
    ZOVU_PROPERTY(bool, IsHolding)
    ZOVU_PROPERTY(float, Progress)

public:
    /// Another target ends a hold.
    void UpdateData(Interactable* target);
    Interactable* CurrentInteractable() const { return current_; }

    Q_INVOKABLE void Press();
    Q_INVOKABLE void Release();
    Q_INVOKABLE void Click();

signals:
    void OnButtonClicked();
    void OnCurrentInteractableChanged(zovu::client::Interactable* target);
    void OnVisibilityChanged(bool visible, zovu::client::Interactable* target);

private:
    void OnEnable() override { emit OnVisibilityChanged(true, current_); }
    void OnDisable() override;
    void OnUpdate() override;

    bool IsUsable() const { return current_ && current_->IsInteractable(); }
    void ReadKey();

    QPointer<Interactable> current_;
    QPointer<Interactable> pressed_;
    double holdStart_ = 0;
    float holdDuration_ = 0;
};

}  // namespace zovu::client
