#pragma once

#include "client/skins/Part.h"

namespace zovu::engine {
class SceneObject;
}

namespace zovu::client {

/// A character being dressed: the slots of the part database in the order of their types, all empty at first.
class PartList {
public:
    PartList();

    std::vector<Part>& Parts() { return parts_; }

    /// Null when there is none.
    Part* Find(PartType type);

    /// Takes on the saved character. A slot whose saved skin is unknown is left empty.
    void LoadModelData();
    void SaveModelData() const;

    /// Puts a variant of this list on, or with null takes the slot's skin off. A full-body skin excludes all else but
    /// the body. False when there is no such slot.
    bool Wear(PartType type, Variant* variant);

    /// Changes one slot of the character as it is saved now, and saves it again.
    void ApplyPart(PartType type, Variant* variant);

    /// ApplyPart by a skin's name. False, with nothing saved, for an unknown one.
    bool ApplySkin(const QString& skinName);

    /// Gives each active renderer below the object that is named after a slot, as in "Hat_Slot", that slot's skin.
    void DrawMesh(engine::SceneObject& character) const;

private:
    std::vector<Part> parts_;
};

}  // namespace zovu::client
