#pragma once

#include <QString>
#include <initializer_list>
#include <variant>

namespace zovu::client {

/// Reports what the player does to the analytics and the attribution service, whichever of them there is.
class AnalyticsManager {
public:
    struct Parameter {
        const char* Name;
        std::variant<QString, std::int64_t, double> Value;
    };

    /// `json` is an object of parameters, or empty.
    static void ReportEvent(const QString& name, const QString& json = {});

    /// `ReportEvent("btn_continue", {{"scene", scene}, {"index", 3}})`.
    static void ReportEvent(const QString& name, std::initializer_list<Parameter> parameters);

    static void ReportError(const QString& identifier, const QString& message, const std::exception* cause = nullptr);
};

}  // namespace zovu::client
