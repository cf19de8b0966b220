#pragma once

#include "client/session/binding/EntityView.h"
#include "client/views/distance/DistanceOptimizeController.h"
#include "platform/engine/ui/Properties.h"

namespace zovu::client {

/// The bubble over a character. A new emoji grows while the one before it shrinks away.
class EmojiView : public DistanceOptimizeController {
    Q_OBJECT
    ZOVU_PROPERTY(QString, CurrentEmoji)  // a model, or empty
    ZOVU_PROPERTY(float, CurrentScale)
    ZOVU_PROPERTY(QString, PreviousEmoji)
    ZOVU_PROPERTY(float, PreviousScale)

public:
    using Settings = OptimizeConfig;

    explicit EmojiView(const OptimizeConfig& config);

    /// Dropped while the bubble is hidden, and within a second of the last one.
    void CreateEmoji(const QString& model);
    void DestroyEmoji();

private:
    engine::Tween growth_;
    engine::Tween shrinking_;
    double nextCreationTime_ = 0;
};

/// Shows its character's emojis in the bubble below it: near the camera, and if the player wants names shown.
class EmojiViewController : public EntityView {
public:
    /// A name that the catalogue lacks shows nothing.
    void SetEmoji(const QString& name);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    EmojiView* bubble_ = nullptr;
};

}  // namespace zovu::client
