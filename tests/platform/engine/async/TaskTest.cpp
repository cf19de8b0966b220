/*
 * Checks when coroutines wake, stop and hand over results, by moving the application's time step
 * by step. Worker's coroutines note in a shared trace when they wake and when their frame is torn
 * down, so the trace's order shows what happened to each. A test starts them, then stops,
 * deactivates or destroys something, advances time and compares the trace. Dropping the returned
 * task does not stop the work, which several tests rely on.
 */
#include <QScopeGuard>

#include "platform/engine/async/Task.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/Component.h"
#include "tests/support/ApplicationTest.h"

namespace zovu::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

class Worker : public Component {
public:
    explicit Worker(Trace& trace) : trace_(trace) {}

    template <class Kind>
    Kind Sleep(std::string name, float seconds) {
        // Runs when the coroutine finishes and also when it is destroyed while waiting, so
        // "unwound" without "woke" before it means that it was stopped.
        const auto unwound = qScopeGuard([&] { trace_.push_back(name + " unwound"); });
        co_await Wait::Seconds(seconds);
        trace_.push_back(name + " woke");
    }

    Task<> Await(Worker* other) {
        co_await other->Sleep<Task<>>("inner", 1);
        trace_.push_back("outer woke");
    }

private:
    Trace& trace_;
};

class TaskTest : public ApplicationTest {
protected:
    Worker& AddWorker() { return SceneObject::Create("Worker").Add<Worker>(trace_); }

    Trace trace_;
};

TEST_F(TaskTest, WaitsCountFramesGameTimeAndRealTime) {
    Time::SetScale(0.5f);
    const auto frames = []() -> Task<std::vector<std::int64_t>> {
        std::vector<std::int64_t> woken;
        co_await Wait::Until([] { return true; });
        woken.push_back(Time::Frame());
        co_await Wait::Seconds(0);
        woken.push_back(Time::Frame());
        co_await Wait::Frames(9);
        woken.push_back(Time::Frame());
        co_await Wait::Seconds(0.5f);
        woken.push_back(Time::Frame());
        co_await Wait::RealSeconds(0.5f);
        woken.push_back(Time::Frame());
        co_return woken;
    }();
    ASSERT_TRUE(AdvanceUntil([&] { return frames.IsDone(); }));
    // A condition that already holds costs no frame, and zero seconds cost one. Nine frames lead
    // to 10. Half a second of game time at scale 0.5 is a real second, 60 frames, and half a real
    // second adds 30.
    EXPECT_THAT(frames.Result(), ElementsAre(0, 1, 10, 70, 100));
}

TEST_F(TaskTest, DeactivationStopsRoutinesAndDestructionStopsTasksToo) {
    Worker& worker = AddWorker();
    worker.Sleep<Routine>("routine", 1);
    worker.Sleep<Task<>>("short", 1);
    worker.Sleep<Task<>>("long", 5);

    worker.Object().SetActive(false);
    Advance(2);
    worker.Object().Destroy();
    // Deactivation ends the routine at once, while both tasks go on. The short one wakes after 1
    // second, within the 2 that pass, and the long one is still waiting when the object is
    // destroyed.
    EXPECT_THAT(trace_, ElementsAre("routine unwound", "short woke", "short unwound", "long unwound"));
}

TEST_F(TaskTest, StoppingReachesAwaitedWorkOfTheSameOwnerOnly) {
    Worker& worker = AddWorker();
    worker.Await(&worker).Stop();
    EXPECT_THAT(std::exchange(trace_, {}), ElementsAre("inner unwound"));

    // The inner work belongs to another worker now, so it outlives the stop and wakes after its
    // second, but "outer woke" never follows.
    worker.Await(&AddWorker()).Stop();
    Advance(2);
    EXPECT_THAT(trace_, ElementsAre("inner woke", "inner unwound"));
}

TEST_F(TaskTest, AWaiterStopsWithTheWorkThatItAwaits) {
    Worker& other = AddWorker();
    const Task<> outer = AddWorker().Await(&other);
    other.Destroy();
    // A stopped task is a third state, neither running nor done.
    EXPECT_FALSE(outer.IsRunning() || outer.IsDone());
    EXPECT_THAT(trace_, ElementsAre("inner unwound"));
}

TEST_F(TaskTest, ACoroutineThatDeletesItsOwnerEndsAtItsNextWait) {
    [](QObject* owner, Trace& trace) -> Task<> {
        co_await Wait::NextFrame();
        delete owner;
        trace.push_back("deleted");
        // This condition already holds, and elsewhere such a wait passes without a pause; here it
        // must still end the coroutine because the owner is gone. The line before it works since
        // the coroutine's frame survives the deletion until this wait.
        co_await Wait::Until([] { return true; });
        trace.push_back("went on");
    }(new QObject, trace_);
    Step(3);
    EXPECT_THAT(trace_, ElementsAre("deleted"));
}

TEST_F(TaskTest, SignalsAndCallbacksGiveTheirValues) {
    // The task must already be waiting when the signal comes, and it keeps the first value, true,
    // not the later false.
    const auto paused = []() -> Task<bool> { co_return co_await Wait::Signal(&App(), &Application::PauseChanged); }();
    App().SetPaused(true);
    App().SetPaused(false);
    EXPECT_TRUE(paused.Result());

    std::function<void(int)> later;
    // The callback is a parameter rather than a capture, because the lambda object dies with this
    // statement while its coroutine waits on.
    const auto sum = [](std::function<void(int)>& callback) -> Task<int> {
        const int first = co_await Wait::Callback<int>([](auto done) { done(1); });
        co_return first + co_await Wait::Callback<int>([&](auto done) { callback = done; });
    }(later);
    // The first wait was answered with 1 on the spot, this call answers the second, and the 300
    // comes too late: 1 + 20 = 21.
    later(20);
    later(300);
    EXPECT_EQ(sum.Result(), 21);
}

TEST_F(TaskTest, AnExceptionGoesToTheWaiterOrElseToTheLog) {
    using Failing = Task<> (*)();
    const Failing fail = []() -> Task<> {
        co_await Wait::NextFrame();
        throw std::runtime_error("no luck");
    };
    const auto caught = [](Failing failing) -> Task<bool> {
        try {
            co_await failing();
        } catch (const std::runtime_error&) {
            co_return true;
        }
        co_return false;
    }(fail);
    // A single step suffices for both: the inner task throws and its waiter catches within the
    // same frame.
    Step();
    EXPECT_TRUE(caught.Result());
    EXPECT_THAT(log_.Errors(), IsEmpty());

    // Nobody awaits this one, so its exception ends up in the log.
    fail();
    Step();
    EXPECT_THAT(log_.Errors(), ElementsAre(HasSubstr("no luck")));
}

}  // namespace
}  // namespace zovu::engine
