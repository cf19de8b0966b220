/*
 * Holds the offered skin's name and its checkpoint count in memory and mirrors them to Preferences
 * as JSON. Initialize has to run first, or a change would overwrite the stored progress.
 */
#include "client/views/courses/SkinPerRespawnSaveProvider.h"

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Saturate.h"
#include "platform/engine/storage/Json.h"
#include "platform/engine/storage/Preferences.h"

namespace zovu::client {

using namespace engine;

void SkinPerRespawnSaveProvider::Initialize() {
    QString error;
    // The "{}" default lets a first start parse as an empty record instead of logging an error.
    const auto save = TryFromJson<SkinPerRespawnSave>(App().Get<Preferences>().GetString(kSaveKey, "{}"), &error);
    if (!save) Log::Error("[SkinPerRespawnSaveProvider] Cannot read {}: {}", kSaveKey, error);
    save_ = save.value_or(SkinPerRespawnSave());
    save_.CountOfReachedCheckpoints = std::max(save_.CountOfReachedCheckpoints, 0);
}

void SkinPerRespawnSaveProvider::AddCheckPoint() {
    save_.CountOfReachedCheckpoints = SaturatingAdd(save_.CountOfReachedCheckpoints, 1);
    Save();
}

void SkinPerRespawnSaveProvider::SetSkin(const QString& skinName) {
    // Naming only the skin puts the count back to its default of 0.
    save_ = {skinName};
    Save();
}

void SkinPerRespawnSaveProvider::Save() const {
    auto& preferences = App().Get<Preferences>();
    preferences.SetString(kSaveKey, ToJson(save_));
    preferences.Save();
}

}  // namespace zovu::client
