#pragma once

#include "platform/engine/render/quick/PictureItem.h"

namespace zovu::client::reward::windows {

/// Shows an image that C++ holds, such as a game's cached icon. QML finds it in `Zovu.Rewards`.
class GameIcon : public engine::PictureItem {
    Q_OBJECT
    Q_PROPERTY(QImage image READ Image WRITE SetImage NOTIFY imageChanged)

public:
    explicit GameIcon(QQuickItem* parent = nullptr);

    QImage Image() const { return image_; }
    void SetImage(const QImage& image);

signals:
    void imageChanged();

private:
    QImage image_;
};

}  // namespace zovu::client::reward::windows
