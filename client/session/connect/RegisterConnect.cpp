/*
 * Registers the component types of the connect flow with the engine's component registry, one
 * macro line for each type. The function keeps no state, and no line uses the result of another;
 * they simply stand in alphabetical order. UIGameController has no include named after it, so its
 * declaration has to arrive through one of the headers listed here. A further component of this
 * flow needs both its header and its line.
 */
#include "client/session/connect/RegisterConnect.h"

#include "client/session/connect/UIConnect.h"
#include "client/session/connect/UIConnectOptions.h"
#include "client/session/connect/UIConnecting.h"
#include "client/session/connect/UIDialog.h"
#include "client/session/connect/UIMain.h"
#include "client/session/connect/UIReconnecting.h"
#include "client/session/connect/link/ServerConnectManager.h"
#include "client/session/connect/room/InactivityTracker.h"
#include "client/session/connect/room/UIGame.h"
#include "client/session/connect/room/UIRoom.h"
#include "client/session/connect/watchdog/ConnectionSettingsUI.h"
#include "client/session/connect/watchdog/RealtimeConnectionManager.h"
#include "platform/engine/scene/content/ComponentRegistry.h"

namespace zovu::client {

void RegisterConnect() {
    ZOVU_REGISTER_COMPONENT(ConnectionSettingsUI);
    ZOVU_REGISTER_COMPONENT(InactivityTracker);
    ZOVU_REGISTER_COMPONENT(RealtimeConnectionManager);
    ZOVU_REGISTER_COMPONENT(ServerConnectManager);
    ZOVU_REGISTER_COMPONENT(UIConnect);
    ZOVU_REGISTER_COMPONENT(UIConnectOptions);
    ZOVU_REGISTER_COMPONENT(UIConnecting);
    ZOVU_REGISTER_COMPONENT(UIDialog);
    ZOVU_REGISTER_COMPONENT(UIGame);
    ZOVU_REGISTER_COMPONENT(UIGameController);
    ZOVU_REGISTER_COMPONENT(UIMain);
    ZOVU_REGISTER_COMPONENT(UIReconnecting);
    ZOVU_REGISTER_COMPONENT(UIRoom);
}

}  // namespace zovu::client
