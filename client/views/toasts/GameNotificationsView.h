#pragma once

#include "client/shell/audio/SoundType.h"
#include "platform/engine/async/Task.h"
#include "platform/engine/scene/SceneSingleton.h"
#include "platform/engine/ui/View.h"

namespace zovu::client {

BOOST_DEFINE_ENUM_CLASS(GameNotificationType, Info, Warning, Error)

struct GameNotificationCell {
    Q_GADGET
    ZOVU_CELL_FIELD(engine::Term, Message)
    /// The name of its `GameNotificationType`.
    ZOVU_CELL_FIELD(QString, Type)
    ZOVU_CELL_FIELD(QString, Icon)
    ZOVU_CELL_FIELD(bool, IsFading)
};

/// The toasts of a match, newest last.
class GameNotificationsView : public engine::View, public engine::SceneSingleton<GameNotificationsView> {
    Q_OBJECT
    Q_PROPERTY(float FadeSeconds MEMBER kFadeSeconds CONSTANT)
    ZOVU_LIST(GameNotificationCell, Items)
    /// While a window is up, the toasts go to the bottom edge, clear of its title.
    ZOVU_PROPERTY(bool, IsUnderWindow)

public:
    /// On screen in all, and the part of that spent fading.
    static constexpr float kSeconds = 3;
    static constexpr float kFadeSeconds = 0.5f;

    GameNotificationsView() : View(engine::UiLayer::Effects) {}

    /// A message without text is dropped.
    void ShowNotification(const engine::Term& message, GameNotificationType type = GameNotificationType::Info,
                          const QString& icon = {}, SoundType sound = SoundType::None);
    void ReleaseAllNotificationItemViews();

private:
    void OnCreate() override { ClaimInstance(); }
    void OnUpdate() override;
    void OnDisable() override { ReleaseAllNotificationItemViews(); }
    engine::Routine Release();

    /// Toasts are equally long, so those that fade are always the first so many.
    int fadingCount_ = 0;
};

}  // namespace zovu::client
