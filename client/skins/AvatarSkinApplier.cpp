/*
 * Turns a saved character's JSON, or chance, into enabled slots and chosen variants on the shared
 * part list, then draws that list on the applier's own object. Because the list is shared, filling
 * it and drawing it belong together: another applier's work in between would change what is drawn.
 */
#include "client/skins/AvatarSkinApplier.h"

#include "client/skins/CharacterSkinSaver.h"
#include "client/skins/PartList.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/storage/Json.h"

namespace zovu::client {

using namespace engine;

namespace {

struct SharedParts : PartList, Singleton<SharedParts> {};

/// A character whose list may be missing, which is not the same as empty.
struct ReceivedCharacter {
    // Lets a text without the list be refused, while an empty list is accepted and merely redraws
    // the current parts.
    std::optional<std::vector<SavedPartData>> Parts;
    ZOVU_RECORD(ReceivedCharacter, Parts)
};

}  // namespace

QString AvatarSkinApplier::GetJsonData() {
    return CharacterSkinSaver::LoadJson();
}

void AvatarSkinApplier::ApplySkinFromJson(const QString& jsonData) {
    PartList& parts = SharedParts::Instance();
    // All checks come before the first slot is touched, so a refused text leaves the shared list
    // as it was.
    if (parts.Parts().empty()) return Log::Error("[AvatarSkinApplier] Part database or parts are not initialized");
    if (jsonData.isEmpty()) return Log::Warning("[AvatarSkinApplier] Empty JSON data provided.");
    const auto character = TryFromJson<ReceivedCharacter>(jsonData);
    if (!character) return Log::Warning("[AvatarSkinApplier] JSON data is invalid");
    if (!character->Parts) return Log::Warning("[AvatarSkinApplier] Invalid JSON data provided.");

    for (const SavedPartData& saved : *character->Parts) {
        // Slots the part list does not have are skipped. If a slot is named twice, the later entry
        // wins.
        if (Part* part = parts.Find(saved.Type)) {
            part->IsEnabled = saved.IsEnabled;
            part->SelectedVariant = part->FindVariant(saved.MeshName);
        }
    }
    DrawMesh();
}

void AvatarSkinApplier::RandomizeSkin() {
    for (Part& part : SharedParts::Instance().Parts()) {
        // The body stays on whatever the roll. A slot that is switched off keeps its earlier
        // variant.
        part.IsEnabled = Random::Value() >= 0.5f || part.Type == PartType::Body;
        if (part.IsEnabled) part.SelectVariant(Random::Range(0, static_cast<int>(part.Variants.size())));
    }
}

void AvatarSkinApplier::GenerateRandomSkin() {
    RandomizeSkin();
    DrawMesh();
}

void AvatarSkinApplier::DrawMesh() {
    SharedParts::Instance().DrawMesh(Object());
}

void AvatarSkinApplier::OnStart() {
    if (settings_.ApplyOnStart) UpdateSkin();
}

}  // namespace zovu::client
