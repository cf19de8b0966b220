/*
 * Rebuilds the leaderboard from the verified frame whenever points change. Show is called by the
 * start event or, for a late joiner, after a look at the game state, and it fills the rows at
 * once. The points event serves only as a signal: all values come from the frame, so the rows do
 * not depend on having seen earlier events.
 */
#include "client/views/arenas/hill/PlayersTop.h"

#include "client/session/SimEvents.h"
#include "simulation/schema/Globals.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/MatchEvents.h"
#include "simulation/schema/modes/KingOfTheHill.h"
#include "simulation/schema/modes/ModeEvents.h"

namespace zovu::client {

using namespace simulation;

namespace {

constexpr size_t kTopRows = 3;

/// Best first, and among equals in the order that decides the match.
std::vector<PlaceView> StandingsOf(const SimFrame& frame) {
    std::vector<PlaceView> standings;
    for (auto [entity, receiver, holder] : frame.Each<KingRingReceiver, NickNameHolder>()) {
        const std::string_view name = holder.NickName.View();
        standings.push_back({.Points = static_cast<int>(receiver.Points),
                             .NickName = QString::fromUtf8(name.data(), std::ssize(name)),
                             .IsOwn = ZovuSim::IsLocalPlayer(entity, frame)});
    }
    // The sort must be stable: players with equal points keep the order in which the frame yields
    // them.
    std::ranges::stable_sort(standings, std::greater(), &PlaceView::Points);
    // Places are numbered after the sort and are not shared: points of 5, 5 and 3 get places 1, 2
    // and 3.
    for (int place = 1; PlaceView & row : standings) row.Place = QString::number(place++);
    return standings;
}

}  // namespace

void PlayersTop::OnCreate() {
    Subscribe<EventKingOfTheHillPointsChanged>(this, &PlayersTop::UpdateView);
    Subscribe<EventOnGameStarted>(this, &PlayersTop::Show);
    WaitForSimAndInitialize(this, [this](SimGame& game) {
        // Whoever joins late has missed the start.
        if (GlobalsOf(game.Verified()).GameController.State >= GameState::Running) Show();
    });
    SetShown(false);
}

void PlayersTop::Show() {
    SetShown(true);
    UpdateView();
}

void PlayersTop::UpdateView() {
    const SimFrame* frame = ZovuSim::Verified();
    // Without a frame the rows shown last stay as they are.
    if (!frame) return;

    const std::vector<PlaceView> standings = StandingsOf(*frame);
    std::vector<PlaceView> rows;
    for (size_t i = 0; i < kTopRows; ++i) {
        // The top part has kTopRows rows whatever the number of players. With points of 4, 2, 0
        // and 0, the third row holds only its place number, as nobody without points is listed
        // there.
        const bool hasScored = i < standings.size() && standings[i].Points > 0;
        rows.push_back(hasScored ? standings[i] : PlaceView{.Place = QString::number(i + 1)});
    }
    // The own row is added even if the player is already among the best three, and so can appear
    // twice. If no entity belongs to the local player, it is left out.
    if (const auto own = std::ranges::find_if(standings, &PlaceView::IsOwn); own != standings.end()) {
        rows.push_back(*own);
        // Among players without points the place says nothing, so a dash replaces it.
        if (own->Points == 0) rows.back().Place = "-";
    }
    Places().Assign(rows);
    SetPointsToWin(static_cast<int>(KingOfTheHillConfigOf(*frame).PointsToWinn));
}

}  // namespace zovu::client

#include "moc_PlayersTop.cpp"
