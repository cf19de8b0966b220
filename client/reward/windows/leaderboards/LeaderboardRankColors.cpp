/*
 * Picks the colours of a ranking's row by place and supplies the shared palette.
 * LoadDefaultColorSettings starts from the built-in colours, lets the asset replace them and
 * stores the result in the application, where later calls find it. GetColorSettingsForRank reads
 * from whichever palette the caller holds.
 */
#include "client/reward/windows/leaderboards/LeaderboardRankColors.h"

#include <QFile>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/storage/Content.h"

namespace zovu::client::reward::windows {

using namespace engine;

namespace {

constexpr const char* kAssetPath = "resources/DefaultLeaderboardColors.json";

// One hue in three strengths: the row at the given alpha, the rank opaque and the reward at half.
// The text colours keep their white defaults.
RankColorSettings StyleOf(float red, float green, float blue, float itemAlpha) {
    RankColorSettings style;
    style.itemBackgroundColor = QColor::fromRgbF(red, green, blue, itemAlpha);
    style.rankBackgroundColor = QColor::fromRgbF(red, green, blue, 1);
    style.rewardBackgroundColor = QColor::fromRgbF(red, green, blue, 0.5f);
    return style;
}

/// The asset as the application keeps it, so that every row of the run shares one.
struct SharedLeaderboardColors {
    LeaderboardRankColors Colors;
};

}  // namespace

RankColorSettings LeaderboardRankColors::GetColorSettingsForRank(int rank, bool isLocalPlayer) const {
    // Ranks outside 1 to 5, zero and negatives included, take the regular style.
    RankColorSettings style = rank == 1                ? firstPlaceColors
                              : rank == 2              ? secondPlaceColors
                              : rank == 3              ? thirdPlaceColors
                              : rank == 4 || rank == 5 ? fourthFifthPlaceColors
                                                       : regularPlaceColors;
    // Done last and on the copy: the player's own row at rank 2 keeps the second place's other
    // colours and gets the local background.
    if (isLocalPlayer) style.itemBackgroundColor = localPlayerBackgroundColor;
    return style;
}

LeaderboardRankColors LeaderboardRankColors::CreateDefault() {
    LeaderboardRankColors colors;
    colors.firstPlaceColors = StyleOf(0.969f, 0.843f, 0.133f, 0.2f);
    colors.secondPlaceColors = StyleOf(0.753f, 0.753f, 0.753f, 0.2f);
    colors.thirdPlaceColors = StyleOf(0.761f, 0.502f, 0.212f, 0.2f);
    colors.fourthFifthPlaceColors = StyleOf(0.624f, 0.58f, 0.557f, 0.2f);
    colors.regularPlaceColors = StyleOf(0.5f, 0.5f, 0.5f, 0.1f);
    colors.localPlayerBackgroundColor = QColor::fromRgbF(0.3f, 0.5f, 0.9f, 0.2f);
    return colors;
}

const LeaderboardRankColors& LeaderboardRankColors::LoadDefaultColorSettings() {
    if (const auto* shared = App().Find<SharedLeaderboardColors>()) return shared->Colors;
    LeaderboardRankColors colors = CreateDefault();
    if (QFile::exists(ContentPath(kAssetPath))) {
        try {
            // The assignment happens only after a full load, so a JsonError leaves the built-in
            // colours in place.
            colors = LoadContent<LeaderboardRankColors>(kAssetPath);
        } catch (const JsonError& error) {
            Log::Error("[LeaderboardRankColors] {}", error.what());
        }
    }
    return App().Provide<SharedLeaderboardColors>(SharedLeaderboardColors{colors}).Colors;
}

}  // namespace zovu::client::reward::windows
