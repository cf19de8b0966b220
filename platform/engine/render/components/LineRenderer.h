#pragma once

#include <QColor>

#include "platform/engine/render/components/Drawable.h"
#include "platform/engine/storage/Record.h"

namespace zovu::engine {

/// An unlit line through points of the world.
class LineRenderer : public Drawable {
public:
    struct Settings {
        float Width = 0.1f;
        QColor Color = Qt::white;
        float Glow = 0;  // 1 adds light instead of covering
        ZOVU_RECORD(Settings, Width, Color, Glow)
    };

    explicit LineRenderer(const Settings& settings) : Look(settings) {}

    void AddTo(DrawList& list) override;

    Settings Look;
    std::vector<QVector3D> Points;
};

}  // namespace zovu::engine
