#pragma once

#include <QString>
#include <optional>

namespace zovu::client::reward::windows {

/// The window's tabs, in the order of their buttons.
enum class LeaderboardTabType { ReferralsBattle = 0, Weekly = 1, AllTime = 2 };

inline constexpr int kLeaderboardTabCount = 3;

/// One row of a ranking as the window shows it.
struct LeaderboardEntry {
    int rank = 0;
    QString playerId;
    QString playerName;
    int score = 0;
    std::optional<int> referralCount;
    /// The crystals that this place wins, when the ranking pays it.
    std::optional<int> reward;
    bool isCurrentUser = false;

    bool operator==(const LeaderboardEntry&) const = default;
};

}  // namespace zovu::client::reward::windows
