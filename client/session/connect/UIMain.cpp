/*
 * Holds the shared client, gives it to static callers and services it on each update. Replacing
 * the client disconnects the old one first, then registers this object for the new one's callbacks
 * and hands it to the connection manager.
 */
#include "client/session/connect/UIMain.h"

#include "client/session/MatchScene.h"
#include "client/session/connect/watchdog/RealtimeConnectionManager.h"

namespace zovu::client {

std::shared_ptr<relay::RealtimeClient> UIMain::Client() {
    const UIMain* main = Instance();
    return main ? main->client_ : nullptr;
}

void UIMain::SetClient(std::shared_ptr<relay::RealtimeClient> client) {
    // Without this check, setting the same client again would disconnect it.
    if (client == client_) return;
    if (client_) client_->Disconnect();
    client_ = std::move(client);
    if (client_) client_->AddCallbackTarget(*this);
    if (auto* manager = RealtimeConnectionManager::Instance()) manager->SetClient(client_);
}

void UIMain::Disconnect() {
    // The local copy keeps the client alive through the call, even if a callback replaces client_.
    if (const auto client = Client()) client->Disconnect();
}

void UIMain::OnUpdate() {
    if (client_) client_->Service();
}

int UIMain::UpdateOrder() const {
    // The match then plays the ticks that arrived for this very frame.
    return MatchScene::kUpdateOrder - 1;
}

}  // namespace zovu::client

#include "moc_UIMain.cpp"
