#pragma once

#include "platform/engine/scene/Component.h"

namespace zovu::client {

class MemesCollectionsWindowView;

/// Fills the album below it from the map's collections and the player's record.
class MemesCollectionsWindowController : public engine::Component {
public:
    void Show();
    void Hide();
    void ShowTabData(int index);

private:
    void OnCreate() override;

    MemesCollectionsWindowView* view_ = nullptr;
};

}  // namespace zovu::client
