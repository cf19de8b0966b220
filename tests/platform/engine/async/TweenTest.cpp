/*
 * Drives tweens through stepped time and compares the value they reach with one worked out by
 * hand. Count ties a tween to owner_ and lets it write into value_, which stays at -1 until the
 * first write. The sequence test reads a scene object's transform instead.
 */
#include "platform/engine/async/Tween.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/SceneObject.h"
#include "tests/support/ApplicationTest.h"

namespace zovu::engine {
namespace {

class TweenTest : public ApplicationTest {
protected:
    Tween Count(float to, float seconds) {
        return Tween::To(owner_.get(), 0.0f, to, seconds, [this](float value) { value_ = value; });
    }

    std::unique_ptr<QObject> owner_ = std::make_unique<QObject>();
    float value_ = -1;
};

TEST_F(TweenTest, EveryEaseHasACurveOfItsOwn) {
    std::set<float> values;
    for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
        EXPECT_TRUE(values.insert(Eased(static_cast<Ease>(ease), 0.3f)).second) << ease;
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuart, 0.5f), 0.9375f);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

TEST_F(TweenTest, WaitsForItsDelayThenLoopsBackAndCompletesOnce) {
    int completions = 0;
    Count(10, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completions; });
    // In quarter seconds: at 0.25 the delay still holds, at 0.5 the tween writes its start, at 1.5
    // it reaches 10 and turns back.
    for (const float expected : {-1.0f, 0.0f, 2.5f, 5.0f, 7.5f, 10.0f, 7.5f}) {
        Advance(0.25);
        EXPECT_NEAR(value_, expected, 1e-3);
    }
    Advance(2);
    EXPECT_EQ(value_, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OnlyRealTimeGoesOnWhileTheGameStands) {
    Time::SetScale(0);
    const Tween scaled = Count(1, 1);
    const Tween real = Count(1, 1).UseRealTime();
    Advance(1);
    EXPECT_TRUE(scaled.IsRunning());
    EXPECT_FALSE(real.IsRunning());
}

TEST_F(TweenTest, TheOwnersDeathStopsItAndReleasesTheWaiter) {
    // The lambda captures nothing and takes the tween by value, so the coroutine's frame keeps its
    // own copy after the temporary lambda is gone.
    const auto waiter = [](Tween tween) -> Task<> { co_await tween; }(Count(10, 1).OnComplete([] { FAIL(); }));
    Advance(0.5);
    owner_.reset();
    Advance(1);
    EXPECT_NEAR(value_, 7.5f, 1e-3);
    EXPECT_TRUE(waiter.IsDone());
}

TEST_F(TweenTest, ASequenceChainsItsPartsAndMissesNoCallbackInALongFrame) {
    SceneObject& box = SceneObject::Create("Box");
    std::vector<float> heights;
    // Move and Scale start together and the longer takes 2 s, so the callback falls at 2, the way
    // back runs from 3 to 4, and a round lasts 4 s.
    const Tween sequence = Tween::Sequence(&box)
                               .Append(Tween::Move(box, kUp * 4, 1))
                               .Join(Tween::Scale(box, kOne * 3, 2).SetEase(Ease::Linear))
                               .AppendCallback([&] { heights.push_back(box.Position().y()); })
                               .AppendInterval(1)
                               .Append(Tween::Move(box, {}, 1).SetEase(Ease::Linear))
                               .SetLoops(Tween::kForever);
    Advance(1);
    EXPECT_NEAR(box.LocalScale().x(), 2, 1e-3);
    Advance(2.5);
    EXPECT_NEAR(box.Position().y(), 2, 1e-3);

    // Goes from 3.5 to 11.5 s, past the callback times 2, 6 and 10, and again ends halfway down.
    sequence.Skip(8);
    EXPECT_THAT(heights, testing::ElementsAre(4, 4, 4));
    EXPECT_NEAR(box.Position().y(), 2, 1e-3);
}

}  // namespace
}  // namespace zovu::engine
