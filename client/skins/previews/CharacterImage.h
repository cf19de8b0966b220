#pragma once

#include "client/skins/previews/CharacterRenderItem.h"
#include "platform/engine/render/quick/RawImage.h"

namespace zovu::client {

/// The player's character, live, playing an emote animation. QML finds it in `Zovu.Skins`.
class CharacterImage : public engine::RawImage {
    Q_OBJECT
    /// Empty for the character at ease.
    Q_PROPERTY(QString animation MEMBER animation_ NOTIFY animationChanged)

public:
    explicit CharacterImage(QQuickItem* parent = nullptr);

signals:
    void animationChanged();

private:
    void componentComplete() override;
    void Link();

    QString animation_;
    QPointer<CharacterRenderItem> preview_;
};

}  // namespace zovu::client
