#pragma once

#include <QColor>

#include "platform/engine/async/Tween.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

/// Fades the colour of the floor tile on its object.
class TileAnimationController : public engine::Component {
public:
    struct Settings {
        float Duration = 0.3f;
        ZOVU_RECORD(Settings, Duration)
    };

    explicit TileAnimationController(const Settings& settings) : settings_(settings) {}

    void ChangeColor(const QColor& previous, const QColor& next);

private:
    Settings settings_;
    engine::Tween fade_;
};

}  // namespace zovu::client
