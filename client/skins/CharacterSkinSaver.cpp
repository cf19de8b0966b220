/*
 * Reads and writes the player's character as JSON under one preference key, with a default
 * character standing in for whatever cannot be used. LoadJson hands out the text unchecked, while
 * Load parses it and repairs the stored copy.
 */
#include "client/skins/CharacterSkinSaver.h"

#include "client/shell/save/PrefsManager.h"
#include "platform/engine/storage/Json.h"

namespace zovu::client {

using namespace engine;

namespace {

SavedCharacterData DefaultCharacter() {
    SavedCharacterData character;
    for (int slot = 0; slot < kPartTypeCount; ++slot) character.Parts.push_back({static_cast<PartType>(slot)});
    // The loop has pushed the slots in the order of their enum values, so a part type's number is
    // also its index.
    character.Parts[static_cast<int>(PartType::Body)] = {PartType::Body, true, CharacterSkinSaver::kDefaultBody};
    return character;
}

}  // namespace

QString CharacterSkinSaver::DefaultSave() {
    return ToJson(DefaultCharacter());
}

QString CharacterSkinSaver::LoadJson() {
    const QString json = PrefsManager::GetString(kSaveKey);
    // An empty text counts as no save.
    return json.isEmpty() ? DefaultSave() : json;
}

SavedCharacterData CharacterSkinSaver::Load() {
    const auto character = TryFromJson<SavedCharacterData>(LoadJson());
    if (character && IsValid(*character)) return *character;
    PrefsManager::SetString(kSaveKey, DefaultSave());
    if (character) PrefsManager::Save();
    return DefaultCharacter();
}

void CharacterSkinSaver::Save(const SavedCharacterData& save) {
    PrefsManager::SetString(kSaveKey, IsValid(save) ? ToJson(save) : DefaultSave());
    PrefsManager::Save();
}

void CharacterSkinSaver::SaveDefault() {
    Save(DefaultCharacter());
}

bool CharacterSkinSaver::HasSave() {
    // Looks at the key alone, so a damaged text still counts as a save.
    return PrefsManager::HasKey(kSaveKey);
}

}  // namespace zovu::client
