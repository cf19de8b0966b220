#pragma once

#include <QColor>

#include "platform/engine/storage/Record.h"

namespace zovu::client::reward::windows {

/// The colours of one style of row.
struct RankColorSettings {
    QColor itemBackgroundColor = QColor::fromRgbF(0.2f, 0.2f, 0.2f, 0.1f);
    QColor rankBackgroundColor = QColor::fromRgbF(0.5f, 0.5f, 0.5f, 1);
    QColor rankTextColor = Qt::white;
    QColor nameColor = Qt::white;
    QColor scoreColor = Qt::white;
    QColor rewardBackgroundColor = QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.5f);
    QColor rewardTextColor = Qt::white;

    bool operator==(const RankColorSettings&) const = default;
    ZOVU_RECORD(RankColorSettings, itemBackgroundColor, rankBackgroundColor, rankTextColor, nameColor, scoreColor,
                rewardBackgroundColor, rewardTextColor)
};

/// The rows' colours by place: the first three, the fourth and fifth, and the rest; the player's own row keeps its
/// place's colours on a background of its own. Authored as content/resources/DefaultLeaderboardColors.json.
struct LeaderboardRankColors {
    RankColorSettings firstPlaceColors;
    RankColorSettings secondPlaceColors;
    RankColorSettings thirdPlaceColors;
    RankColorSettings fourthFifthPlaceColors;
    RankColorSettings regularPlaceColors;
    QColor localPlayerBackgroundColor = QColor::fromRgbF(0.3f, 0.5f, 0.9f, 0.2f);

    ZOVU_RECORD(LeaderboardRankColors, firstPlaceColors, secondPlaceColors, thirdPlaceColors, fourthFifthPlaceColors,
                regularPlaceColors, localPlayerBackgroundColor)

    /// A copy: the style itself never changes.
    RankColorSettings GetColorSettingsForRank(int rank, bool isLocalPlayer) const;

    /// The built-in colours, for a game without the asset.
    static LeaderboardRankColors CreateDefault();

    /// The asset, read once in the running application; the built-in colours when it is missing or unreadable.
    static const LeaderboardRankColors& LoadDefaultColorSettings();
};

}  // namespace zovu::client::reward::windows
