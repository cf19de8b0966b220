#pragma once

#include <functional>
#include <tuple>

#include "platform/engine/async/Task.h"

namespace zovu::engine {

/// Waits until a condition holds; it is asked once a frame, after the updates.
class ConditionAwaiter final : public Awaiter {
public:
    explicit ConditionAwaiter(std::function<bool()> condition) : condition_(std::move(condition)) {}
    void await_resume() const {}

private:
    Readiness Check() override;
    void Begin(Coroutine& waiter, Resumer resumer) override;

    std::function<bool()> condition_;
};

template <class Sender, class... Args>
class SignalAwaiter final : public Awaiter {
public:
    SignalAwaiter(const Sender* sender, void (Sender::*signal)(Args...)) : sender_(sender), signal_(signal) {}
    SignalAwaiter(const SignalAwaiter&) = delete;

    ~SignalAwaiter() {
        QObject::disconnect(raised_);
        QObject::disconnect(senderDied_);
    }

    auto await_resume() {
        if constexpr (sizeof...(Args) == 1) {
            return std::get<0>(std::move(*arguments_));
        } else if constexpr (sizeof...(Args) > 1) {
            return std::move(*arguments_);
        }
    }

private:
    Readiness Check() override { return sender_ ? Readiness::Pending : Readiness::Never; }

    void Begin(Coroutine&, Resumer resumer) override {
        raised_ = QObject::connect(sender_, signal_, [this, resumer](Args... arguments) {
            arguments_.emplace(arguments...);
            resumer.Resume();
        });
        senderDied_ = QObject::connect(sender_, &QObject::destroyed, [resumer] { resumer.Stop(); });
    }

    const Sender* sender_;
    void (Sender::*signal_)(Args...);
    QMetaObject::Connection raised_;
    QMetaObject::Connection senderDied_;
    std::optional<std::tuple<std::decay_t<Args>...>> arguments_;
};

/// What a coroutine can wait for besides other coroutines: `co_await Wait::Seconds(0.5f)`.
struct Wait {
    static ConditionAwaiter NextFrame() { return Frames(1); }
    static ConditionAwaiter Frames(int count);

    /// Game time, which follows the time scale. Both kinds of wait last at least until the next frame.
    static ConditionAwaiter Seconds(float seconds);
    static ConditionAwaiter RealSeconds(float seconds);

    /// Does not wait at all when the condition already holds.
    static ConditionAwaiter Until(std::function<bool()> condition) { return ConditionAwaiter(std::move(condition)); }

    /// Gives nothing, the signal's one argument, or a tuple of them. The sender's death stops the waiter.
    template <class Sender, class... Args>
    static SignalAwaiter<Sender, Args...> Signal(const std::type_identity_t<Sender>* sender,
                                                 void (Sender::*signal)(Args...)) {
        return {sender, signal};
    }

    /// Calls `start` with a callback and gives what that is called with, now or later:
    /// `co_await Wait::Callback<bool>([&](auto done) { ads.Show(done); })`.
    template <class T = void, class Start>
    static Completion<T> Callback(Start start) {
        Completion<T> completion;
        start(completion);
        return completion;
    }
};

/// Calls the action after some game time, unless the owner has died or the task was stopped.
Task<> After(const QObject* owner, float seconds, std::function<void()> action);

}  // namespace zovu::engine
