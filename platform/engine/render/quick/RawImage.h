#pragma once

#include <QPointer>

#include "platform/engine/render/components/RenderTexture.h"
#include "platform/engine/render/quick/PictureItem.h"

namespace zovu::engine {

/// Shows a render texture as it changes.
class RawImage : public PictureItem {
    Q_OBJECT
    Q_PROPERTY(zovu::engine::RenderTexture* texture READ Texture WRITE SetTexture NOTIFY textureChanged)

public:
    using PictureItem::PictureItem;

    RenderTexture* Texture() const { return texture_; }
    void SetTexture(RenderTexture* texture);

    /// Whether it is visible, and some of it lies within the window and within every ancestor that clips.
    bool IsOnScreen() const;

signals:
    void textureChanged();

private:
    QPointer<RenderTexture> texture_;
};

}  // namespace zovu::engine
