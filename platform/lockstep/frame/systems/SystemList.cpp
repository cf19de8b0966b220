/*
 * Works out once, at construction, which systems receive each registered signal, so that
 * `ReceiversOf` only has to index a table.
 */
#include "platform/lockstep/frame/systems/SystemList.h"

#include <boost/core/demangle.hpp>

namespace zovu::lockstep {

SystemList::SystemList(SystemArray systems) : systems_(std::move(systems)) {
    for (const SignalRegistry::Cast cast : SignalRegistry::Casts()) {
        std::vector<Receiver>& receivers = receivers_.emplace_back();
        for (size_t index = 0; index < systems_.size(); ++index) {
            // The pointer is to the interface part of the system, which may lie at another address
            // than the system, so it must be cast back to that same interface.
            if (void* receiver = cast(*systems_[index])) receivers.push_back({receiver, index});
        }
    }
}

std::optional<size_t> SystemList::IndexOf(const std::type_info& type) const {
    for (size_t index = 0; index < systems_.size(); ++index) {
        const SimSystem& system = *systems_[index];
        if (typeid(system) == type) return index;
    }
    return std::nullopt;
}

std::string ClassName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    // Without a colon `rfind` gives npos, and adding one wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace zovu::lockstep
