#pragma once

#include "client/session/binding/EntityView.h"

namespace zovu::client {

/// The one owner of a character's tint, so that the end of one effect does not undo another. Stone goes first.
class CharacterTint : public EntityView {
public:
    void SetStone(bool isStone);
    void SetTargeted(bool isTargeted);

private:
    void Apply() const;

    bool isStone_ = false;
    bool isTargeted_ = false;
};

}  // namespace zovu::client
