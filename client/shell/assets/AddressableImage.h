#pragma once

#include "platform/engine/ui/items/RasterItem.h"

namespace zovu::client {

/// Fills its area with a picture of the content, cropped and with round corners, and holds the picture meanwhile.
/// QML finds it in `Zovu.Assets`.
class AddressableImage : public engine::RasterItem {
    Q_OBJECT
    /// A content path; empty for no picture.
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY changed)
    Q_PROPERTY(bool loaded READ IsLoaded NOTIFY changed)
    Q_PROPERTY(double radius MEMBER radius_ NOTIFY changed)

public:
    explicit AddressableImage(QQuickItem* parent = nullptr);
    ~AddressableImage() override;

    const QString& Source() const { return source_; }
    void SetSource(const QString& path);
    bool IsLoaded() const { return !image_.isNull(); }

signals:
    void changed();

private:
    Picture Paint(double pixelsPerUnit) override;
    void Release();

    QString source_;
    QImage image_;
    double radius_ = 0;
};

}  // namespace zovu::client
