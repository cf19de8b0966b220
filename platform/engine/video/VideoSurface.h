#pragma once

#include <QQuickItem>

#include "platform/engine/video/VideoPlayer.h"

namespace zovu::engine {

/// Shows what a player plays, enlarged until it covers the item.
class VideoSurface : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QObject* player READ Player WRITE SetPlayer)

public:
    explicit VideoSurface(QQuickItem* parent = nullptr);

    QObject* Player() const { return player_; }
    void SetPlayer(QObject* player);

private:
    void ShowFrame();
    void BuildStage();

    QPointer<VideoPlayer> player_;
    std::shared_ptr<const VideoClip> clip_;
    std::unique_ptr<QQuickItem> stage_;
};

}  // namespace zovu::engine
