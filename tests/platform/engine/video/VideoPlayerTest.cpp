/*
 * Plays clips that a fake HTTP client serves and checks the picture, the order of the player's
 * signals and the errors in the log. The fixture ties the player to a surface that covers the
 * overlay layer and notes "started" and "ended" in a list. Play sets the answer before it starts
 * the player and then runs a frame, so that the reply can arrive.
 */
#include <QQuickWindow>

#include "platform/engine/storage/Content.h"
#include "platform/engine/ui/GameWindow.h"
#include "platform/engine/video/VideoPlayer.h"
#include "platform/engine/video/VideoSurface.h"
#include "tests/support/UiTest.h"
#include "tests/support/services/FakeHttpClient.h"

namespace zovu::engine {
namespace {

using services::FakeHttpClient;
using testing::ElementsAre;

class VideoPlayerTest : public UiTest {
protected:
    VideoPlayerTest() {
        QObject::connect(&player_, &VideoPlayer::Started, [this] { events_.emplace_back("started"); });
        QObject::connect(&player_, &VideoPlayer::Ended, [this] { events_.emplace_back("ended"); });
        surface_.setParentItem(&GameWindow::Instance().Layer(UiLayer::Overlay));
        surface_.setSize(GameWindow::Instance().Size());
        surface_.SetPlayer(&player_);
    }

    void Play(int status, const QByteArray& clip) {
        // The answer has to be in place before the player asks for it.
        http_.Route("clip", status, clip);
        player_.Url = "https://videos/clip";
        player_.Play();
        Step();
    }

    FakeHttpClient& http_ = FakeHttpClient::Provide();
    VideoPlayer& player_ = SceneObject::Create("Video").Add<VideoPlayer>();
    VideoSurface surface_;
    std::vector<std::string> events_;
};

TEST_F(VideoPlayerTest, PicturesFollowTheirKeysUntilTheClipEnds) {
    Play(200, R"({"Duration": 2, "Pictures": {"Box": {"Size": [100, 100], "Svg": ["<circle r='50' fill='#f00'/>"]}},
        "Layers": [{"Picture": "Box", "Keys": [{"At": [-400, 200], "Ease": "Linear"}, {"Time": 2, "At": [400, 200]}]}]})");
    // Halfway through the two seconds, linear keys from -400 to 400 put the picture at 0.
    Advance(1);
    const QImage frame = GameWindow::Instance().Native().grabWindow();
    // Key positions count from the middle of the screen with y downwards: 640 + 0 and 360 + 200.
    // The next check looks at 640 - 400, where the circle began, and finds it gone.
    EXPECT_EQ(frame.pixelColor(640, 560), QColor(Qt::red));
    EXPECT_NE(frame.pixelColor(240, 560), QColor(Qt::red));
    EXPECT_THAT(events_, ElementsAre("started"));
    // Together with the first second this makes 2.1, just past the clip's end.
    Advance(1.1);
    EXPECT_THAT(events_, ElementsAre("started", "ended"));
}

TEST_F(VideoPlayerTest, AClipThatCannotBeHadOnlyEnds) {
    Play(503, "");
    // The answer arrives this time, but its layer names a picture that the clip does not define.
    Play(200, R"({"Duration": 1, "Layers": [{"Picture": "Missing"}]})");
    // Neither attempt may report a start, yet each reports an end, so a game that waits for the
    // end goes on. Each also logs one error.
    EXPECT_THAT(events_, ElementsAre("ended", "ended"));
    EXPECT_EQ(log_.Errors().size(), 2);
}

TEST_F(VideoPlayerTest, TheGamesPromoPlaysToItsEnd) {
    // Serves the game's own clip through the same path, so it has to load and run like any other.
    Play(200, QByteArray::fromStdString(ParseContent("videos/Promo.json").Text()));
    // The player gives up its clip once it is over, which serves as the sign to stop waiting.
    ASSERT_TRUE(AdvanceUntil([&] { return !player_.Clip(); }));
    EXPECT_THAT(events_, ElementsAre("started", "ended"));
}

}  // namespace
}  // namespace zovu::engine
