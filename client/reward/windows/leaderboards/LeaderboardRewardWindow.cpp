/*
 * Fills a prize window with the place and the crystals and lets a caller await it until it closes.
 */
#include "client/reward/windows/leaderboards/LeaderboardRewardWindow.h"

namespace zovu::client::reward::windows {

using namespace engine;

LeaderboardRewardWindowView::LeaderboardRewardWindowView(const Settings& settings) {
    SetTitle(Term(settings.title));
    SetPicture(settings.picture);
    // Gives the description and the amount a value before any prize is set.
    SetRewardInfo(0, 0);
}

void LeaderboardRewardWindowView::SetRewardInfo(int position, int crystalsAmount) {
    SetDescription(Term("LeaderboardPrize.Description").With("POSITION", position));
    SetRewardAmountText(QString::number(crystalsAmount));
}

// The reward comes by value, since a coroutine's reference parameter could dangle once it is
// suspended.
Task<> LeaderboardRewardWindowController::ShowAsync(LeaderboardRewardResultModel reward) {
    currentReward_ = reward;
    co_await Open([this, reward] {
        if (view()) view()->SetRewardInfo(reward.position, reward.crystalsAwarded);
    });
}

}  // namespace zovu::client::reward::windows

#include "moc_LeaderboardRewardWindow.cpp"
