#pragma once

#include <QCache>
#include <QImage>
#include <optional>

#include "platform/engine/core/Application.h"

namespace zovu::engine {

struct StillRequest {
    QString Model;
    int Side = 256;   // pixels, at least
    float Turn = 25;  // degrees from facing the viewer
    bool IsSilhouette = false;
};

/// Square pictures of models on a transparent background, drawn on demand and kept.
class ModelStills : public Singleton<ModelStills> {
public:
    /// Null for an unknown model, which is logged, and where there is no renderer.
    QImage Get(const StillRequest& request);

    /// Nothing once a few have been drawn in this frame: a window full of them then fills up without a stall.
    std::optional<QImage> TryGet(const StillRequest& request);

private:
    static constexpr qsizetype kBytesKept = 48 << 20;

    QCache<QString, QImage> stills_{kBytesKept};
    int64_t frame_ = -1;
    int drawnInFrame_ = 0;
};

}  // namespace zovu::engine
