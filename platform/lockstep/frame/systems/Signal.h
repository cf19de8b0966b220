#pragma once

#include <vector>

#include "platform/lockstep/frame/EntityHandle.h"
#include "platform/lockstep/frame/PlayerSlot.h"
#include "platform/lockstep/frame/systems/SimSystem.h"

/// Declares the interface `<Name>Signal`, whose one operation `Name` takes the frame and these parameters. A system
/// receives the signal by deriving from the interface; `frame.Signal<NameSignal>(arguments...)` raises it.
#define ZOVU_SIGNAL(Name, ...)                                                               \
    struct Name##Signal {                                                                    \
        virtual void Name(::zovu::lockstep::SimFrame& frame __VA_OPT__(, ) __VA_ARGS__) = 0; \
        static constexpr auto kHandler = &Name##Signal::Name;                                \
                                                                                             \
    protected:                                                                               \
        ~Name##Signal() = default;                                                           \
    }

namespace zovu::lockstep {

ZOVU_SIGNAL(PlayerConnected, PlayerSlot player);
ZOVU_SIGNAL(PlayerDisconnected, PlayerSlot player);
ZOVU_SIGNAL(PlayerDataSet, PlayerSlot player);

/// Raised once the component is on the entity, with its first value.
template <class T>
ZOVU_SIGNAL(ComponentAdded, EntityHandle entity, T& component);

/// Raised once the component is off the entity. Its heap collections are freed afterwards.
template <class T>
ZOVU_SIGNAL(ComponentRemoved, EntityHandle entity, T& component);

/// Every signal that the program raises, so that each one's receivers can be found before the first tick.
class SignalRegistry {
public:
    /// The system as the signal's interface, or null.
    using Cast = void* (*)(SimSystem& system);

    static std::vector<Cast>& Casts() {
        static std::vector<Cast> casts;
        return casts;
    }

private:
    template <class Interface>
    static size_t Register() {
        Casts().push_back([](SimSystem& system) -> void* { return dynamic_cast<Interface*>(&system); });
        return Casts().size() - 1;
    }

public:
    template <class Interface>
    static inline const size_t IndexOf = Register<Interface>();
};

}  // namespace zovu::lockstep
