#pragma once

#include <QString>
#include <vector>

#include "client/skins/PartType.h"

namespace zovu::client {

struct SavedPartData {
    PartType Type = PartType::Hair;
    bool IsEnabled = false;
    QString MeshName;  // the skin's name; empty for none
    ZOVU_RECORD(SavedPartData, Type, IsEnabled, MeshName)
};

/// The look of a character. As JSON it is saved, copied to the cloud and sent to the other players.
struct SavedCharacterData {
    std::vector<SavedPartData> Parts;
    ZOVU_RECORD(SavedCharacterData, Parts)
};

/// Keeps the player's character in the preferences.
class CharacterSkinSaver {
public:
    static constexpr const char* kSaveKey = "SavedCharacter";
    static constexpr const char* kDefaultBody = "Body_Yellow_001";

    /// The JSON of the default body with nothing on.
    static QString DefaultSave();

    /// The stored text as it is, or the default when there is none. It never writes.
    static QString LoadJson();

    /// Always a valid character: a damaged or empty one is replaced by the default, in the preferences too.
    static SavedCharacterData Load();

    /// Stores the default in place of a character without parts.
    static void Save(const SavedCharacterData& save);
    static void SaveDefault();

    static bool IsValid(const SavedCharacterData& data) { return !data.Parts.empty(); }
    static bool HasSave();
};

}  // namespace zovu::client
