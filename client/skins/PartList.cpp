/*
 * Holds the slots of one character and carries the outfit between the saved record, this list and
 * the renderers of a scene object. A lasting change runs through ApplyPart, which loads, calls
 * Wear and saves; ApplySkin only finds the slot for a name and passes it on. Wear alone changes
 * nothing but the list. DrawMesh also reads just the list, so the saved outfit must be loaded
 * before it can be drawn.
 */
#include "client/skins/PartList.h"

#include "client/skins/CharacterSkinSaver.h"
#include "client/skins/PartDatabase.h"
#include "platform/engine/render/components/ModelRenderer.h"

namespace zovu::client {

using namespace engine;

PartList::PartList() {
    for (const PartData& data : PartDatabase::Instance().Parts) parts_.emplace_back(data);
    // Orders the slots by their enum numbers, Hair first and FullBody last, whatever the order in
    // the database.
    std::ranges::sort(parts_, {}, &Part::Type);
}

Part* PartList::Find(PartType type) {
    const auto part = std::ranges::find(parts_, type, &Part::Type);
    return part == parts_.end() ? nullptr : &*part;
}

void PartList::LoadModelData() {
    // Clears every slot first, or one that the save doesn't mention would keep its former skin.
    for (Part& part : parts_) {
        part.SelectedVariant = nullptr;
        part.IsEnabled = false;
    }
    for (const SavedPartData& saved : CharacterSkinSaver::Load().Parts) {
        Part* part = Find(saved.Type);
        if (Variant* variant = part ? part->FindVariant(saved.MeshName) : nullptr) {
            part->SelectedVariant = variant;
            // A slot can be saved with a skin and yet be disabled. It then remembers the skin, but
            // WornSkin gives an empty name.
            part->IsEnabled = saved.IsEnabled;
        }
    }
}

void PartList::SaveModelData() const {
    SavedCharacterData character;
    for (const Part& part : parts_) {
        character.Parts.push_back({part.Type, part.IsEnabled, part.SelectedVariant ? part.SelectedVariant->Name : ""});
    }
    CharacterSkinSaver::Save(character);
}

bool PartList::Wear(PartType type, Variant* variant) {
    Part* changed = Find(type);
    if (!changed) return false;
    variant ? changed->EnableAndSelect(variant) : changed->Disable();

    // Putting on a FullBody skin disables Hat, Pants and the rest but leaves Body. Putting on a
    // hat disables FullBody, while taking a hat off, with a null variant, does not.
    for (Part& part : parts_) {
        const bool isCovered = type == PartType::FullBody && part.Type != type && part.Type != PartType::Body;
        const bool isOusted =
            type != PartType::FullBody && part.Type == PartType::FullBody && variant && !variant->Name.isEmpty();
        if (isCovered || isOusted) part.Disable();
    }
    return true;
}

// The variant stays valid across the reload, which resets selections but never touches the
// Variants vectors that it points into.
void PartList::ApplyPart(PartType type, Variant* variant) {
    // Another window may have changed the character since this list last saw it.
    LoadModelData();
    if (Wear(type, variant)) SaveModelData();
}

bool PartList::ApplySkin(const QString& skinName) {
    for (Part& part : parts_) {
        if (Variant* variant = part.FindVariant(skinName)) {
            ApplyPart(part.Type, variant);
            return true;
        }
    }
    return false;
}

void PartList::DrawMesh(SceneObject& character) const {
    for (ModelRenderer* renderer : character.GetAllInChildren<ModelRenderer>()) {
        // The slot's own flag, not its ancestors': a character that is hidden for a while must still change clothes.
        if (!renderer->Object().IsActive()) continue;
        // "Hat_Slot" gives "Hat", and a name without an underscore is taken whole. The result must
        // equal the enum name exactly.
        const QString slot = renderer->Object().Name().section('_', 0, 0);
        const auto part =
            std::ranges::find_if(parts_, [&slot](const Part& each) { return EnumName(each.Type) == slot; });
        // A slot with nothing worn is passed on too, as an empty name; if it were skipped, the
        // renderer would keep its former model.
        if (part != parts_.end()) renderer->SetModel(part->WornSkin());
    }
}

}  // namespace zovu::client
