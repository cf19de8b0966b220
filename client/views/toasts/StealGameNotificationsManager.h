/*
 * Declares the manager that turns keys into toasts, along with its settings. The entries arrive
 * through the constructor and are searched on each request by key; an entry that is already at
 * hand can be shown without the manager.
 */
#pragma once

#include <map>
#include <vector>

#include "client/views/toasts/GameNotificationsView.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

// One configured toast. An entry that sets no type or sound gives a silent `Info` toast.
struct StealNotification {
    QString Key;
    engine::Term Notification;
    GameNotificationType Type = GameNotificationType::Info;
    QString Icon;
    SoundType Sound = SoundType::None;
    ZOVU_RECORD(StealNotification, Key, Notification, Type, Icon, Sound)
};

/// Shows the toasts of the Steal mode by their keys, in the scene's `GameNotificationsView`.
class StealGameNotificationsManager : public engine::Component,
                                      public engine::SceneSingleton<StealGameNotificationsManager> {
public:
    struct Settings {
        std::vector<StealNotification> Notifications;
        ZOVU_RECORD(Settings, Notifications)
    };

    using Parameters = std::map<QString, engine::Term>;

    explicit StealGameNotificationsManager(Settings settings) : settings_(std::move(settings)) {}

    // An unknown key logs a warning and shows nothing.
    void ShowNotificationByKey(const QString& key, const Parameters& parameters = {}) const;
    // Static, as it needs nothing but the entry and the scene's view.
    static void ShowNotification(const StealNotification& entry, const Parameters& parameters);

private:
    void OnCreate() override { ClaimInstance(); }

    Settings settings_;
};

}  // namespace zovu::client
