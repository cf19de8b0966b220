/*
 * Stores the new picture before announcing it, so that listeners read the new one.
 */
#include "platform/engine/render/components/RenderTexture.h"

namespace zovu::engine {

void RenderTexture::SetImage(QImage image) {
    image_ = std::move(image);
    emit Changed();
}

}  // namespace zovu::engine

#include "moc_RenderTexture.cpp"
