#pragma once

#include <QColor>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

/// Gives the tiles below it their colours.
class FloorController : public engine::Component {
public:
    struct Settings {
        std::vector<QColor> StepColors;  ///< of an untouched tile, then after each step; the last one stays
        ZOVU_RECORD(Settings, StepColors)
    };

    explicit FloorController(Settings settings) : settings_(std::move(settings)) {}

private:
    void OnStart() override;

    Settings settings_;
};

}  // namespace zovu::client
