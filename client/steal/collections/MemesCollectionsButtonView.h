#pragma once

#include "platform/engine/ui/View.h"

namespace zovu::client {

/// The album's button, which the key V presses too. It shares its object with the window's controller.
class MemesCollectionsButtonView : public engine::View {
    Q_OBJECT

public:
    Q_INVOKABLE void OpenMemesCollectionsWindow();

private:
    void OnUpdate() override;
};

}  // namespace zovu::client
