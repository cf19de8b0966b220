/*
 * Formats log lines for a sink that the caller supplies, and teaches fmt to print the simulation's
 * own value types. The level methods pack their arguments and pass them to Write, which does the
 * formatting. The fmt specialisations at the end go through the ToString overloads.
 */
#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

#include "platform/lockstep/frame/EntityHandle.h"
#include "platform/lockstep/frame/PlayerSlot.h"
#include "platform/lockstep/math/Fixed64.h"

namespace zovu::lockstep {

enum class SimLogLevel { Debug, Info, Warning, Error };

using SimLogSink = std::function<void(SimLogLevel level, std::string_view message)>;

/// Formats a line and hands it to a sink. Without a sink nothing is formatted.
class SimLog {
public:
    // An empty std::function counts as no sink, since calling one would throw.
    explicit SimLog(const SimLogSink* sink) : sink_(sink && *sink ? sink : nullptr) {}

    template <class... Args>
    void Debug(fmt::format_string<Args...> format, Args&&... args) const {
        Write(SimLogLevel::Debug, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) const {
        Write(SimLogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) const {
        Write(SimLogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) const {
        Write(SimLogLevel::Error, format, fmt::make_format_args(args...));
    }

private:
    // The arguments are held by reference, so the text is made here, before the caller's values go
    // away.
    void Write(SimLogLevel level, fmt::string_view format, fmt::format_args args) const {
        if (sink_) (*sink_)(level, fmt::vformat(format, args));
    }

    // Not owned: the sink must outlive this object.
    const SimLogSink* sink_;
};

std::string ToString(EntityHandle entity);
std::string ToString(PlayerSlot player);
inline std::string ToString(Fixed64 value) {
    return value.ToString();
}

// Inherits the parsing of string_view, so width and alignment work too: {:>6} pads E5.2 with two
// spaces in front.
struct ToStringFormatter : fmt::formatter<fmt::string_view> {
    auto format(const auto& value, fmt::format_context& context) const {
        return fmt::formatter<fmt::string_view>::format(ToString(value), context);
    }
};

}  // namespace zovu::lockstep

template <>
struct fmt::formatter<zovu::lockstep::EntityHandle> : zovu::lockstep::ToStringFormatter {};
template <>
struct fmt::formatter<zovu::lockstep::PlayerSlot> : zovu::lockstep::ToStringFormatter {};
template <>
struct fmt::formatter<zovu::lockstep::Fixed64> : zovu::lockstep::ToStringFormatter {};
