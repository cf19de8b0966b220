#pragma once

#include "client/session/binding/EntityView.h"

namespace zovu::client {

/// A meme says its name when it is bought, and a rare one calls out from the path.
class PlunderpopAudio : public EntityView {
private:
    void OnCreate() override;
    void Speak();
};

}  // namespace zovu::client
