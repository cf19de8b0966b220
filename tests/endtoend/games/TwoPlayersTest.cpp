#include <gmock/gmock.h>

#include "tests/endtoend/games/GameProcess.h"

namespace zovu::client {
namespace {

void ChooseCourse(GameProcess& game, const QString& wayToPlay) {
    game.Tap("MenuManager/" + wayToPlay);
    game.Tap("CourseBasics/newGameButton");
}

/// The walker takes some steps, and the watcher must come to draw it where it draws itself.
void ExpectSeenMoving(GameProcess& walker, GameProcess& watcher) {
    const QVector3D start = walker.PositionOf(walker.Name).value();
    walker.WalkTo(start + QVector3D(0, 0, 3));
    watcher.Await("the other's steps", [&] {
        const auto seen = watcher.PositionOf(walker.Name);
        return seen && seen->distanceToPoint(start) > 2 &&
               seen->distanceToPoint(walker.PositionOf(walker.Name).value()) < 0.2f;
    });
}

TEST(TwoPlayersTest, JoinLateJoinCrashRejoinAndLeave) {
    const relay::RelayProcess relay;
    GameProcess ann(relay, "Ann");
    GameProcess bob(relay, "<b>Bob</b> 😈");
    ann.Start();
    bob.Start();

    ChooseCourse(ann, "friendsButton");
    ann.AwaitMatch();
    ChooseCourse(bob, "friendsButton");
    bob.AwaitMatch();
    ExpectSeenMoving(ann, bob);
    ExpectSeenMoving(bob, ann);
    ann.Await("Bob in the list", [&] { return ann.TextOf("UIGame/players").contains(bob.Name); });

    const QVariant place = bob.Ask("actor");
    bob.Kill();
    bob.Start();
    bob.Tap("reconnectButton");
    bob.AwaitMatch();
    EXPECT_EQ(bob.Ask("actor"), place);
    ExpectSeenMoving(bob, ann);

    // Ann is the master. Two seconds of ticks are enough for the checksums to have been compared.
    ann.AwaitTicks(120);
    ann.LeaveMatch();
    bob.Await("Ann's leaving", [&] { return !bob.PositionOf(ann.Name); });
    bob.AwaitTicks(30);

    // Quick play then takes both into one match of another mode.
    bob.LeaveMatch();
    for (GameProcess* game : {&ann, &bob}) game->Tap("MenuManager/playButton");
    ann.Await("Bob in the next match", [&] { return ann.TextOf("UIGame/players").contains(bob.Name); });
    ann.Quit();
    bob.Quit();
}

TEST(TwoPlayersTest, WithoutARelayOnlineEndsInADialogAndOfflineStillPlays) {
    relay::RelayProcess relay;
    GameProcess ann(relay, "Ann");
    relay.Process.kill();
    ann.Start();

    ann.Tap("MenuManager/playButton");
    ann.AwaitShown("UIDialog");
    EXPECT_THAT(ann.TextOf("UIDialog").toStdString(), testing::HasSubstr("Connection Failed"));
    ann.Tap("UIDialog/confirmButton");

    ChooseCourse(ann, "offlineButton");
    ann.AwaitMatch();
    ann.WalkTo(ann.PositionOf("").value() + QVector3D(0, 0, 3));
    ann.Quit();
}

}  // namespace
}  // namespace zovu::client
