#pragma once

#include <string>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

/// Switches all that is drawn or collides at its object and below it, while the other components go on.
class BaseToggleSet : public engine::Component {
public:
    void Toggle(bool isOn);
};

/// On the map node of a base's floor, which starts hidden.
class StealFloorController : public engine::Component {
public:
    /// Paths of the nodes that have a `BaseToggleSet`.
    struct Settings {
        /// On while the floor stands.
        std::vector<std::string> EnableSets;
        /// Always off.
        std::vector<std::string> DisableSets;
        ZOVU_RECORD(Settings, EnableSets, DisableSets)
    };

    explicit StealFloorController(Settings settings) : settings_(std::move(settings)) {}

    void ApplyVisibility(bool isVisible);

private:
    void OnCreate() override { ApplyVisibility(false); }
    void Toggle(const std::vector<std::string>& sets, bool isOn);

    Settings settings_;
};

}  // namespace zovu::client
