#pragma once

#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Application.h"

namespace zovu::services {

/// The base of a scripted service: `FakeStore::Instance()` is the one that the application was given.
/// Public fields script its answers and record what it was asked.
template <class Port, class Self>
class Fake : public Port {
public:
    static Self& Instance() { return dynamic_cast<Self&>(Port::Instance()); }
    static Self& Provide() { return engine::App().Provide<Port, Self>(); }

protected:
    /// Like a real service, a fake answers in a later frame.
    template <class T>
    engine::Task<T> Answer(T value) {
        co_await engine::Wait::NextFrame();
        co_return value;
    }

    void Later(std::function<void()> action) { engine::After(this, 0, std::move(action)); }
};

/// Gives the application every fake of this folder.
void ProvideFakeServices();

}  // namespace zovu::services
