#pragma once

#include <QImage>
#include <QObject>

namespace zovu::engine {

/// A picture that a camera keeps up to date, and that any number of RawImage items show.
class RenderTexture : public QObject {
    Q_OBJECT

public:
    explicit RenderTexture(QSize size, QObject* parent = nullptr) : QObject(parent), size_(size) {}

    QSize Size() const { return size_; }

    /// Null until something has been drawn.
    const QImage& Image() const { return image_; }
    void SetImage(QImage image);

signals:
    void Changed();

private:
    QSize size_;
    QImage image_;
};

}  // namespace zovu::engine
