/*
 * Keeps the image for the property's reads, passes the same image on for drawing, then tells QML
 * that it changed.
 */
#include "client/reward/windows/limits/GameIcon.h"

namespace zovu::client::reward::windows {

GameIcon::GameIcon(QQuickItem* parent) : PictureItem(parent) {}

void GameIcon::SetImage(const QImage& image) {
    image_ = image;
    SetPicture(image);
    emit imageChanged();
}

}  // namespace zovu::client::reward::windows

#include "moc_GameIcon.cpp"
