#pragma once

#include <QColor>

#include "platform/engine/render/components/Drawable.h"
#include "platform/engine/storage/Record.h"

namespace zovu::engine {

/// Paints a disc, a ring or a soft blob straight down from its object, onto the models that take decals.
class DecalProjector : public Drawable {
public:
    struct Settings {
        QVector3D Size{1, 1, 2};  // the width along X, the length along Z, and how far down it reaches
        QColor Color = Qt::black;
        float Opacity = 1;
        float Hole = 0;      // the radius of the empty middle, as a share of the whole
        float Softness = 0;  // the share of the radius over which the edge fades
        ZOVU_RECORD(Settings, Size, Color, Opacity, Hole, Softness)
    };

    explicit DecalProjector(const Settings& settings) : Look(settings) {}

    void AddTo(DrawList& list) override;

    Settings Look;
};

}  // namespace zovu::engine
