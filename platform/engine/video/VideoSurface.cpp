/*
 * Shows the player's current frame by moving one item per layer over a stage. Each FrameChanged
 * leads to ShowFrame, which builds the stage when the clip is a new one and then sets every
 * layer's pose from the player's position. Moving, scaling and turning leave an item's size alone,
 * so its picture is not painted again for them.
 */
#include "platform/engine/video/VideoSurface.h"

#include <QPainter>
#include <QSvgRenderer>

#include "platform/engine/ui/items/RasterItem.h"
#include "platform/engine/video/VideoClip.h"

namespace zovu::engine {

namespace {

/// Painted once; from then on a frame only moves it.
class PictureItem final : public RasterItem {
public:
    PictureItem(const VideoClip::Picture& picture, QQuickItem& stage) : RasterItem(&stage) {
        setSize({picture.Size.x(), picture.Size.y()});
        // Puts the origin in the centre: a picture of 100 by 60 gets the view box -50 -30 100 60.
        svg_ = QString(R"(<svg viewBox="%1 %2 %3 %4" stroke-linecap="round" stroke-linejoin="round">)")
                   .arg(-width() / 2)
                   .arg(-height() / 2)
                   .arg(width())
                   .arg(height());
        for (const QString& element : picture.Svg) svg_ += element;
        svg_ += "</svg>";
    }

private:
    Picture Paint(double pixelsPerUnit) override {
        QImage image((size() * pixelsPerUnit).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QSvgRenderer(svg_.toUtf8()).render(&painter);
        painter.end();
        return {image, boundingRect()};
    }

    QString svg_;
};

}  // namespace

VideoSurface::VideoSurface(QQuickItem* parent) : QQuickItem(parent) {
    setClip(true);
}

void VideoSurface::SetPlayer(QObject* player) {
    if (player_) player_->disconnect(this);
    player_ = qobject_cast<VideoPlayer*>(player);
    if (player_) connect(player_, &VideoPlayer::FrameChanged, this, &VideoSurface::ShowFrame);
}

void VideoSurface::ShowFrame() {
    if (!player_->Clip()) return;
    if (player_->Clip() != clip_) BuildStage();
    stage_->setPosition({width() / 2, height() / 2});
    // The larger ratio fills the surface and clipping cuts the rest: a 1280 by 720 clip on 640 by
    // 640 takes 0.889, not 0.5.
    stage_->setScale(std::max(width() / clip_->Size.x(), height() / clip_->Size.y()));

    // Relies on BuildStage adding one child per layer in the same order.
    for (auto layer = clip_->Layers.begin(); QQuickItem * item : stage_->childItems()) {
        const VideoClip::Key key = layer++->Keys.At(player_->Position());
        // The key places the picture's centre, while an item is positioned by its top left.
        item->setPosition(key.At.toPointF() - item->boundingRect().center());
        item->setScale(key.Scale);
        item->setRotation(key.Turn);
        item->setOpacity(key.Opacity);
    }
}

void VideoSurface::BuildStage() {
    clip_ = player_->Clip();
    // Replacing the old stage deletes its pictures too, as they are its QObject children.
    stage_ = std::make_unique<QQuickItem>();
    stage_->setParentItem(this);
    for (const VideoClip::Layer& layer : clip_->Layers) new PictureItem(clip_->Pictures.at(layer.Picture), *stage_);
}

}  // namespace zovu::engine

#include "moc_VideoSurface.cpp"
