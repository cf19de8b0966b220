#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/lockstep/frame/systems/Signal.h"

namespace zovu::lockstep {

using SystemArray = std::vector<std::unique_ptr<SimSystem>>;

template <class... Systems>
SystemArray MakeSystems() {
    SystemArray systems;
    (systems.emplace_back(new Systems), ...);
    return systems;
}

/// A session's systems. Their order is that of set-up, of updates, and of the receivers of each signal.
class SystemList {
public:
    struct Receiver {
        void* Interface;
        size_t System;
    };

    explicit SystemList(SystemArray systems);

    size_t Count() const { return systems_.size(); }
    SimSystem& operator[](size_t index) const { return *systems_[index]; }
    /// The position of the system of exactly this class.
    std::optional<size_t> IndexOf(const std::type_info& type) const;

    template <class Interface>
    std::span<const Receiver> ReceiversOf() const {
        return receivers_[SignalRegistry::IndexOf<Interface>];
    }

private:
    SystemArray systems_;
    std::vector<std::vector<Receiver>> receivers_;
};

/// A class's name without its namespaces.
std::string ClassName(const std::type_info& type);

}  // namespace zovu::lockstep
