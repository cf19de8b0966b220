#pragma once

#include <optional>
#include <variant>

#include "platform/engine/async/Coroutine.h"

namespace zovu::engine {

template <class T>
struct ValueOutcome : Outcome {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> Value;
};

template <class T>
class ValueAwaiter final : public OutcomeAwaiter {
public:
    using OutcomeAwaiter::OutcomeAwaiter;

    T await_resume() {
        outcome_->RethrowFailure();
        auto& value = static_cast<ValueOutcome<T>&>(*outcome_).Value;
        if constexpr (std::is_copy_constructible_v<T>) {
            return *value;
        } else if constexpr (!std::is_void_v<T>) {
            return std::move(*value);
        }
    }
};

template <class T>
struct ReturningCoroutine : Coroutine {
    using Coroutine::Coroutine;
    void return_value(T value) { static_cast<ValueOutcome<T>&>(*GetOutcome()).Value.emplace(std::move(value)); }
};

template <>
struct ReturningCoroutine<void> : Coroutine {
    using Coroutine::Coroutine;
    void return_void() {}
};

template <class Handle, class T, Coroutine::Kind kind>
struct Promise : ReturningCoroutine<T> {
    template <class... Parameters>
    explicit Promise(const Parameters&... parameters)
        : ReturningCoroutine<T>(kind, Coroutine::OwnerAmong(parameters...), std::make_shared<ValueOutcome<T>>(),
                                std::coroutine_handle<Promise>::from_promise(*this)) {}

    Handle get_return_object() { return Handle(std::static_pointer_cast<ValueOutcome<T>>(this->GetOutcome())); }
};

/// A coroutine with a result. It starts when it is called, and goes on whether or not anyone keeps this handle.
///
/// Its owner is the QObject whose method it is, or a free function's first parameter, or else the application. When
/// the owner dies, the frame is destroyed at the co_await where it stands. Whoever awaits a stopped coroutine is
/// stopped too; an exception goes to whoever awaits, or else to the log.
///
/// Take parameters by value, and never make a capturing lambda a coroutine: both would dangle after the first wait.
template <class T = void>
class Task {
public:
    using promise_type = Promise<Task, T, Coroutine::Kind::Task>;

    Task() = default;
    explicit Task(std::shared_ptr<ValueOutcome<T>> outcome) : outcome_(std::move(outcome)) {}

    bool IsRunning() const { return outcome_ && outcome_->Runner && !outcome_->Runner->IsStopping(); }
    bool IsDone() const { return outcome_ && outcome_->Current == Outcome::State::Done; }

    /// The result of a task that is done.
    T Result() const { return ValueAwaiter<T>(outcome_, false).await_resume(); }

    /// Also stops a coroutine of the same owner that this one called and awaits. Harmless when nothing runs.
    void Stop() const {
        if (IsRunning()) outcome_->Runner->Stop();
    }

    ValueAwaiter<T> operator co_await() const& { return {outcome_, false}; }
    ValueAwaiter<T> operator co_await() && { return {outcome_, true}; }

private:
    std::shared_ptr<ValueOutcome<T>> outcome_;
};

/// A task without a result that also stops when the scene object of its owning component is deactivated.
class Routine : public Task<> {
public:
    using promise_type = Promise<Routine, void, Coroutine::Kind::Routine>;
    using Task::Task;
};

/// A result that is handed in later; any number of coroutines may await it. Copies share the one result, and a copy
/// serves as a callback.
template <class T = void>
class Completion {
public:
    /// Resumes the waiters before it returns. Only the first call counts.
    template <class... Value>
    void Set(Value&&... value) const {
        if (IsSet()) return;
        const auto outcome = outcome_;  // a waiter may destroy this handle
        outcome->Value.emplace(std::forward<Value>(value)...);
        outcome->Settle(Outcome::State::Done);
    }

    template <class... Value>
    void operator()(Value&&... value) const {
        Set(std::forward<Value>(value)...);
    }

    bool IsSet() const { return outcome_->Current != Outcome::State::Pending; }
    ValueAwaiter<T> operator co_await() const { return {outcome_, false}; }

private:
    std::shared_ptr<ValueOutcome<T>> outcome_ = std::make_shared<ValueOutcome<T>>();
};

}  // namespace zovu::engine
