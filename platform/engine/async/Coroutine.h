#pragma once

// The machinery under Task, Routine and Wait. Game code has no need of it.

#include <QObject>
#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <vector>

namespace zovu::engine {

class Coroutine;
class Outcome;

/// Ends one wait of one coroutine. It does nothing once that wait is over or the coroutine is gone.
class Resumer {
public:
    Resumer(std::shared_ptr<Outcome> outcome, unsigned wait) : outcome_(std::move(outcome)), wait_(wait) {}

    bool IsWaiting() const;
    void Resume() const;
    void Stop() const;

private:
    std::shared_ptr<Outcome> outcome_;
    unsigned wait_;
};

/// How a piece of asynchronous work ended, shared by the work and all who wait for it.
class Outcome {
public:
    enum class State { Pending, Done, Stopped };

    ~Outcome();

    /// Resumes the waiters, or stops them when the work was stopped.
    void Settle(State state);
    void RethrowFailure();

    State Current = State::Pending;
    Coroutine* Runner = nullptr;  // null once the frame is gone, and for a Completion
    std::vector<Resumer> Waiters;
    std::exception_ptr Failure;

private:
    bool failureSeen_ = false;
};

/// The base of everything that a coroutine can await.
class Awaiter {
public:
    // Even a wait that is already over goes through Suspend, which is where a requested stop takes effect.
    bool await_ready() const noexcept { return false; }

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> handle) {
        return handle.promise().Suspend(*this);
    }

protected:
    enum class Readiness { Pending, Ready, Never };

    ~Awaiter() = default;

private:
    friend class Coroutine;

    virtual Readiness Check() = 0;

    /// Arranges for the resumer to be called later, never from inside this call.
    virtual void Begin(Coroutine& waiter, Resumer resumer) = 0;
};

/// The base of the promise types: a coroutine's frame as its owner and the scheduler see it.
class Coroutine {
public:
    enum class Kind { Task, Routine };

    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;

    /// Returns whether the coroutine stays suspended. May destroy the frame.
    bool Suspend(Awaiter& awaiter);

    /// Destroys the frame: at once when suspended, else at its next co_await.
    void Stop();

    const QObject* Owner() const { return owner_; }
    bool IsRoutine() const { return kind_ == Kind::Routine; }
    bool IsStopping() const { return stopRequested_; }
    const std::shared_ptr<Outcome>& GetOutcome() const { return outcome_; }

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { outcome_->Failure = std::current_exception(); }

    auto final_suspend() noexcept {
        struct Finisher : std::suspend_always {
            Coroutine* Finished;
            void await_suspend(std::coroutine_handle<>) noexcept { Finished->End(Outcome::State::Done); }
        };
        return Finisher{{}, this};
    }

protected:
    Coroutine(Kind kind, const QObject* owner, std::shared_ptr<Outcome> outcome, std::coroutine_handle<> frame);
    ~Coroutine() = default;

    /// A method's first parameter is its object.
    template <class First = int, class... Rest>
    static const QObject* OwnerAmong(const First& first = {}, const Rest&...) {
        if constexpr (std::is_convertible_v<const First*, const QObject*>) {
            return &first;
        } else if constexpr (std::is_pointer_v<First> && std::is_convertible_v<First, const QObject*>) {
            return first;
        } else {
            return nullptr;
        }
    }

private:
    friend class Resumer;

    void End(Outcome::State state) noexcept;

    Kind kind_;
    const QObject* owner_;
    std::shared_ptr<Outcome> outcome_;
    std::coroutine_handle<> frame_;
    unsigned waits_ = 0;
    bool suspended_ = false;
    bool stopRequested_ = false;
};

/// Waits for an outcome.
class OutcomeAwaiter : public Awaiter {
public:
    /// `exclusive`: nobody else holds the work, so it is part of the waiter when they share an owner.
    OutcomeAwaiter(std::shared_ptr<Outcome> outcome, bool exclusive)
        : outcome_(std::move(outcome)), exclusive_(exclusive) {}
    OutcomeAwaiter(const OutcomeAwaiter&) = delete;
    ~OutcomeAwaiter();

protected:
    std::shared_ptr<Outcome> outcome_;

private:
    Readiness Check() override;
    void Begin(Coroutine& waiter, Resumer resumer) override;

    bool exclusive_;
    bool stopsWithWaiter_ = false;
};

}  // namespace zovu::engine
