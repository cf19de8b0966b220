/*
 * Shows a content picture that it holds through the reference manager. Setting a source releases
 * the old picture, loads the new one and emits changed, which asks for a repaint; Paint then
 * scales the picture and draws it as the brush of a rounded rectangle. Each successful load is
 * paired with one release, at the next source change or in the destructor.
 */
#include "client/shell/assets/AddressableImage.h"

#include <QPainter>

#include "client/shell/assets/AddressableReferenceManager.h"

namespace zovu::client {

AddressableImage::AddressableImage(QQuickItem* parent) : RasterItem(parent) {
    connect(this, &AddressableImage::changed, this, &AddressableImage::Repaint);
}

AddressableImage::~AddressableImage() {
    Release();
}

void AddressableImage::SetSource(const QString& path) {
    // Setting the same path again neither counts a second hold nor retries a load that failed.
    if (path == source_) return;
    // Has to come before the two assignments, because Release reads the old path and the old
    // image.
    Release();
    source_ = path;
    image_ = path.isEmpty() ? QImage() : AddressableReferenceManager::Instance().LoadAsset(path);
    emit changed();
}

void AddressableImage::Release() {
    // At quit, the window's items may outlive the manager and even the application.
    engine::Application* app = engine::RunningApp();
    auto* manager = app ? app->Find<AddressableReferenceManager>() : nullptr;
    // A failed load left a null image and no hold, so there is nothing to give back.
    if (manager && IsLoaded()) manager->ReleaseAsset(source_);
}

AddressableImage::Picture AddressableImage::Paint(double pixelsPerUnit) {
    const QSize pixels = (size() * pixelsPerUnit).toSize();
    if (!IsLoaded() || pixels.isEmpty()) return {};

    // Scaled to cover the whole item, with the excess cut off evenly by the brush origin: a
    // 400x200 picture in a 100x100 area becomes 200x100, and the origin moves by 49 - 99 = -50,
    // which shows the middle.
    const QImage covering = image_.scaled(pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QImage rounded(pixels, QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);

    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(covering);
    painter.setBrushOrigin(rounded.rect().center() - covering.rect().center());
    painter.drawRoundedRect(rounded.rect(), radius_ * pixelsPerUnit, radius_ * pixelsPerUnit);
    painter.end();
    return {rounded, boundingRect()};
}

}  // namespace zovu::client

#include "moc_AddressableImage.cpp"
