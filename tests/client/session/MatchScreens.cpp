/*
 * Takes pictures of matches for a person to look at. Each listed map is entered online with three
 * more players and captured during the intro and again in play, where the error log must also be
 * empty. The nickname tests put idle opponents with awkward names into the yard and only take the
 * picture.
 */
#include <gmock/gmock.h>

#include "tests/client/support/MatchTest.h"

namespace zovu::client {
namespace {

class MatchScreens : public MatchTest, public testing::WithParamInterface<const char*> {};

TEST_P(MatchScreens, PlaysWithoutAnError) {
    const QString map = GetParam();
    EnterOnline(map);
    for (int opponent = 0; opponent < 3; ++opponent) AddOpponent();
    Screenshot("intro-" + map);

    AwaitRunning();
    // Still held when the picture is taken, so the player is caught in motion.
    HoldKey(Qt::Key_W);
    Screenshot("play-" + map);
    EXPECT_THAT(log_.Errors(), testing::IsEmpty());
}

using NicknameScreens = MatchTest;

TEST_F(NicknameScreens, FullOfMarkupAndEmoji) {
    WriteYard();
    PlayOnline(kYard);
    AddIdleOpponent({-3, 0, 3}, "<size=900%><color=red>Bo</b>");
    AddIdleOpponent({3, 0, 3}, "🎉👩‍👩‍👧 Ёж 🇷🇺 {N}");
    AddIdleOpponent({0, 0, 12}, std::string(60, 'W'));
    Screenshot("nicknames");
}

TEST_F(NicknameScreens, StandingClose) {
    WriteYard();
    PlayOnline(kYard);
    // These two are 0.6 apart sideways and 0.4 in depth, so their names compete for the same
    // place; the third stands clear of them.
    AddIdleOpponent({-0.3f, 0, 7}, "Player#9302");
    AddIdleOpponent({0.3f, 0, 7.4f}, "Player#1211");
    AddIdleOpponent({5, 0, 7}, "Player#5555");
    Screenshot("nicknames-close");
}

// The map names become test names, so they must be unique and hold nothing but letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, MatchScreens,
                         testing::Values("CourseBasics", "CourseCandy", "CourseLava", "Gauntlet", "FallingFloor",
                                         "Football", "Hockey", "KartRace", "KingOfTheHill", "Plunderpop"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace zovu::client
