/*
 * Reads the saved skin when the provider signals a change and publishes it on two paths, as a
 * property of the player in the room and as a command to the simulation.
 */
#include "client/session/join/SkinInRuntimeHandler.h"

#include "client/session/SimSession.h"
#include "client/session/ZovuSim.h"
#include "client/skins/CharacterSkinSaver.h"
#include "client/skins/SkinInRuntimeUpdateProvider.h"
#include "platform/relay/client/RealtimeClient.h"
#include "simulation/schema/match/MatchCommands.h"

namespace zovu::client {

void SkinInRuntimeHandler::SetSkin() {
    const std::string skin = CharacterSkinSaver::LoadJson().toStdString();
    // Without a client the room property is skipped, but the command is still sent.
    if (relay::RealtimeClient* client = SimSession::Instance().Client()) {
        client->SetPlayerProperties({{"LastSavedCharacter", skin}});
    }
    ZovuSim::Send(simulation::CommandChangeSkin{.PlayerRef = ZovuSim::GetLocalPlayerRef(), .SkinId = skin});
}

void SkinInRuntimeHandler::OnCreate() {
    // The handler is the context of this connection, so the static slot is no longer called once
    // the handler is gone.
    connect(&Object().Require<SkinInRuntimeUpdateProvider>(), &SkinInRuntimeUpdateProvider::OnChanged, this,
            &SkinInRuntimeHandler::SetSkin);
}

}  // namespace zovu::client
