/*
 * Registers the window controllers and views under their own type names, and the icon type that
 * QML creates by name.
 */
#include "client/reward/windows/limits/LimitWindows.h"

#include <qqml.h>

#include "client/reward/windows/limits/AdClickWindows.h"
#include "client/reward/windows/limits/AdLimitedWindowController.h"
#include "client/reward/windows/limits/GameIcon.h"
#include "client/reward/windows/macros/MacrosWindowController.h"
#include "platform/engine/scene/content/ComponentRegistry.h"

namespace zovu::client::reward::windows {

// A second call would run the component registrations again but not the QML one: its static
// constant is initialised once in a process. A window needs both its controller and its view named
// here, so a new window adds two lines.
void RegisterLimitWindows() {
    ZOVU_REGISTER_COMPONENT(AdClickWarningWindowController);
    ZOVU_REGISTER_COMPONENT(AdClickWarningWindowView);
    ZOVU_REGISTER_COMPONENT(AdClickBlockWindowController);
    ZOVU_REGISTER_COMPONENT(AdClickBlockWindowView);
    ZOVU_REGISTER_COMPONENT(AdLimitedWindowController);
    ZOVU_REGISTER_COMPONENT(AdLimitedWindowView);
    ZOVU_REGISTER_COMPONENT(MacrosWindowController);
    ZOVU_REGISTER_COMPONENT(MacrosWindowView);
    // QML types belong to the process, not to one application.
    [[maybe_unused]] static const int kTypeId = qmlRegisterType<GameIcon>("Zovu.Rewards", 1, 0, "GameIcon");
}

}  // namespace zovu::client::reward::windows
