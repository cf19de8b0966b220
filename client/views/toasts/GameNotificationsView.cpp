/*
 * Appends each toast to a list and starts a routine for it that first marks it as fading and then
 * removes it. The routines hold no reference to their toast: they rely on all toasts lasting
 * equally long, so that the oldest is first in the list.
 */
#include "client/views/toasts/GameNotificationsView.h"

#include "client/shell/audio/AudioSystem.h"
#include "client/shell/windows/WindowManager.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/storage/Json.h"

namespace zovu::client {

using namespace engine;

void GameNotificationsView::ShowNotification(const Term& message, GameNotificationType type, const QString& icon,
                                             SoundType sound) {
    if (!IsShown() || message.Text().isEmpty()) return;
    Items().Append({.Message = message, .Type = EnumName(type), .Icon = icon});
    AudioSystem::Play(sound);
    Release();
}

void GameNotificationsView::OnUpdate() {
    const WindowManager* windows = WindowManager::Instance();
    SetIsUnderWindow(windows && windows->HasOpenWindows());
}

void GameNotificationsView::ReleaseAllNotificationItemViews() {
    // The routines go first: one that woke after the clearing would edit or remove an item that is
    // gone.
    StopRoutines();
    Items().Clear();
    fadingCount_ = 0;
}

Routine GameNotificationsView::Release() {
    co_await Wait::Seconds(kSeconds - kFadeSeconds);
    // The count doubles as the index of the next toast to fade: with two fading at 0 and 1, it is
    // the one at 2.
    Items().Edit(fadingCount_++, [](GameNotificationCell& item) { item.IsFading = true; });
    co_await Wait::Seconds(kFadeSeconds);
    Items().RemoveAt(0);
    --fadingCount_;
}

}  // namespace zovu::client

#include "moc_GameNotificationsView.cpp"
