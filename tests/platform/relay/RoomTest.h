/*
 * Provides a fixture that runs relay clients against a fake relay and turns their callbacks into
 * short lines of text. A test gets players from Add, Connect, Host or Guest, makes requests
 * through them, and lets Settle run the relay until the answers are in. Heard then hands over the
 * lines gathered since its last call, ready to be compared. Each client is serviced by a frame
 * loop that Add registers with the relay.
 */
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/relay/client/RealtimeClient.h"
#include "tests/online/FakeRelay.h"

namespace zovu::relay {

/// A client, and what it has heard as short lines.
class Player : RealtimeCallbacks {
public:
    // The player registers itself as a callback target of its own client, so it must keep its
    // address afterwards.
    Player(FakeNetwork& network, int device) : client_(network.GetDialer(device), network.GetClock()) {
        client_.AddCallbackTarget(*this);
    }

    // Lets a test write player->JoinRoom(...) for the client, while the members of Player itself
    // are reached with a dot.
    RealtimeClient* operator->() { return &client_; }

    /// The lines since the last call.
    std::vector<std::string> Heard() { return std::exchange(lines_, {}); }

    // While this is set, the frame loop made in RoomTest::Add skips Service.
    bool IsFrozen = false;
    // Kept whole and apart from the lines, so Heard does not clear them.
    std::vector<RoomEvent> Events;

private:
    // Joins both with a space: "entered" and 2 become "entered 2".
    void Note(std::string_view what, auto detail) { lines_.push_back(fmt::format("{} {}", what, detail)); }

    void OnStateChanged(ClientState, ClientState state) override {
        if (state == ClientState::Disconnecting) Note("disconnecting", NameOf(client_.DisconnectedCause()));
    }
    void OnConnected() override { lines_.emplace_back("connected"); }
    void OnConnectedToMaster() override { lines_.emplace_back("master"); }
    void OnDisconnected(DisconnectCause cause) override { Note("disconnected", NameOf(cause)); }
    void OnCreatedRoom() override { lines_.emplace_back("created"); }
    void OnJoinedRoom() override { lines_.emplace_back("joined"); }
    void OnLeftRoom() override { lines_.emplace_back("left"); }
    void OnCreateRoomFailed(RefusalCode code, std::string_view) override { Note("create failed", int(code)); }
    void OnJoinRoomFailed(RefusalCode code, std::string_view) override { Note("join failed", int(code)); }
    void OnJoinRandomFailed(RefusalCode code, std::string_view) override { Note("random failed", int(code)); }
    void OnPlayerEnteredRoom(const PlayerInfo& player) override { Note("entered", player.ActorNumber); }
    void OnPlayerLeftRoom(const PlayerInfo& player) override {
        Note(player.IsInactive ? "inactive" : "gone", player.ActorNumber);
    }
    void OnMasterClientSwitched(const PlayerInfo& master) override { Note("new master", master.ActorNumber); }
    void OnRoomPropertiesUpdate(const Properties& changes) override { Note("room changed", changes.size()); }
    void OnEvent(const RoomEvent& event) override { Events.push_back(event); }

    RealtimeClient client_;
    std::vector<std::string> lines_;
};

/// Clients on a fake relay. The nth that is added has device n.
class RoomTest : public testing::Test {
protected:
    Player& Add() {
        // The size is read before the new element exists, so the first player gets device 0.
        Player& player = players_.emplace_back(relay.Network, static_cast<int>(players_.size()));
        relay.FrameLoops.emplace_back([&player] { player.IsFrozen ? void() : player->Service(); });
        return player;
    }

    Player& Connect(const AppSettings& settings = {}) {
        Player& player = Add();
        player->ConnectUsingSettings(settings, "Ann");
        Settle();
        // Drops the lines about connecting, so that a test starts with an empty list.
        player.Heard();
        return player;
    }

    /// The first player of a room named "room".
    Player& Host(EnterRoomParams params = {}) {
        Player& player = Connect();
        params.RoomName = "room";
        player->CreateRoom(params);
        Settle();
        player.Heard();
        return player;
    }

    // Needs the room that Host makes. Unlike Host, it leaves the lines about joining to be heard.
    Player& Guest() {
        Player& player = Connect();
        player->JoinRoom("room");
        Settle();
        return player;
    }

    /// Takes a seat in the room's match, without playing it.
    void Seat(Player& player) {
        // Settling between the two messages lets the relay deal with EnterMatch before Ready
        // arrives.
        player->SendToMatch(message::EnterMatch{.Terms = {.SlotCount = 6, .InputSize = 2}});
        Settle();
        player->SendToMatch(message::Ready{});
        Settle();
    }

    /// Runs until everything that is under way has been answered.
    void Settle() { relay.Run(std::chrono::milliseconds(500)); }

    // With this round trip the 500 ms of Settle span 25 round trips. A much slower network here
    // would need a longer Settle.
    FakeRelay relay{{.RoundTrip = std::chrono::milliseconds(20)},
                    1,
                    {.Regions = {{"eu"}, {"us"}, {"jp", "tokyo", 7}}, .MaxRooms = 8}};

private:
    // A deque, because emplace_back leaves references to its elements valid: frame loops and tests
    // hold a Player& while more are added. Declared after the relay, so the clients are destroyed
    // before the network they dial through.
    std::deque<Player> players_;
};

}  // namespace zovu::relay
